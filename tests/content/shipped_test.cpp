// The content files the game ships: every item the game names exists once with the right kind,
// the counts the self-test fixes hold, and no file entry shadows a generated name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/item_text.h"
#include "tests/content/content_fixtures.h"

namespace {

class ShippedContent : public ::testing::Test {
protected:
    static size_t fileWeapons, fileMiscs;
    static std::vector<std::string> said;  // what reading the files told the player
    // Runs once before any test of the suite, so every test reads the same tables. The order
    // matters: the tables are cleared, the three files are read from the application directory,
    // the chat and the table sizes are recorded, and only then is forgeAll called, so neither the
    // recorded messages nor the two counts include what forging adds.
    static void SetUpTestSuite() {
        // Empties the item tables first, so a second run of the suite in one process does not read
        // the files onto leftover entries and raise false duplicates.
        clearItemTables();
        chat.clear();
        // Keeps the caller's working directory so it can be restored at the end; the loaders are
        // called with the application directory current, so relative paths in them resolve there.
        std::string cwd = GetWorkingDirectory();
        ChangeDirectory(GetApplicationDirectory());
        loadWeapons();
        loadArmour();
        loadItems();
        // Captured before forgeAll, so TheFilesReadWithoutAWarning sees only what reading the
        // files put in the chat.
        said = chatTexts();
        // Entries at this index and beyond are the ones forgeAll appends;
        // NoNameTwiceAndNoneShadowsAGeneratedOne checks each of them has a metal set.
        fileWeapons = weapons.size();
        // Misc entries below this index came from the files; only those are checked for reserved
        // names and for an examine text.
        fileMiscs = miscs.size();
        forgeAll();
        ChangeDirectory(cwd.c_str());
    }
};
// Static members of the fixture need one definition outside the class; SetUpTestSuite overwrites
// these.
size_t ShippedContent::fileWeapons = 0;
size_t ShippedContent::fileMiscs = 0;
std::vector<std::string> ShippedContent::said;

// Collects the index of every entry whose name matches exactly and case-sensitively, in table
// order; an unknown name gives an empty vector.
template <class T>
std::vector<int> named(const std::vector<T>& table, const std::string& name) {
    std::vector<int> found;
    for (size_t i = 0; i < table.size(); i++)
        if (table[i].name == name) found.push_back((int)i);
    return found;
}

// Records a test failure unless the name occurs exactly once, and returns nullptr for both zero
// and several matches, so callers that skip on null check nothing further for a missing or
// duplicated name.
template <class T>
const T* only(const std::vector<T>& table, const std::string& name) {
    std::vector<int> found = named(table, name);
    EXPECT_EQ(found.size(), 1u) << "\"" << name << "\" should be defined exactly once";
    return found.size() == 1 ? &table[found[0]] : nullptr;
}

const Weapon* weaponNamed(const std::string& name) { return only(weapons, name); }
const Armour* armourNamed(const std::string& name) { return only(armours, name); }
const Misc* miscNamed(const std::string& name) { return only(miscs, name); }

// True as soon as any cell's alpha equals ICON_PIXEL; an icon with no such cell counts as not
// drawn.
bool drawn(const Icon& icon) {
    for (int x = 0; x < ICON_SIZE; x++)
        for (int y = 0; y < ICON_SIZE; y++)
            if (icon.px[x][y].a == ICON_PIXEL) return true;
    return false;
}

// The special-attack keywords the combat rules know.

}  // namespace

TEST_F(ShippedContent, SelfTestCountsOfWeapons) {
    ASSERT_EQ(forgeKinds.size(), 10u);
    // Generic lambda so one helper counts weapons for any predicate; std::count_if returns a
    // signed difference, which compares with the plain int literals below.
    auto count = [](auto pred) { return std::count_if(weapons.begin(), weapons.end(), pred); };
    EXPECT_EQ(count([](const Weapon& w) { return w.mag > 0; }), 26);  // 13 classic, 7 metal, 6 unique
    // Of the weapons with magic above zero, more than seven must have a glow other than the one
    // colour tested here.
    EXPECT_GT(count(
                  [](const Weapon& w) { return w.mag > 0 && !(w.glow.r == 255 && w.glow.g == 60 && w.glow.b == 70); }),
              7);
    EXPECT_EQ(count([](const Weapon& w) { return w.anim == ANIM_LASH; }), 3);
    // Only weapons that have a kind name and a full 16-row sprite are counted.
    EXPECT_EQ(count([](const Weapon& w) { return !w.kindName.empty() && w.rows.size() == 16; }), 21);
    const std::set<std::string> newSpecs = {"frost",    "chain",     "quake",     "clones",
                                            "batswarm", "souldrain", "bloodtide", "inferno"};
    // More than 24 weapons must carry one of these eight special keys.
    EXPECT_GT(count([&](const Weapon& w) { return newSpecs.count(w.specKey) > 0; }), 24);
    // weaponNamed already reports a missing or repeated name; the if only skips the row check
    // then.
    for (const char* name :
         {"Desert Scimitar", "Khopesh of Anubis", "Sunfang", "Dragonbone Greatsword", "Eclipse Edge"})
        if (const Weapon* w = weaponNamed(name)) {
            EXPECT_EQ(w->rows.size(), 16u) << name;
        }
    // A pickaxe per metal, each a step faster.
    int pick = forgeKindOf("pickaxe");
    // A negative kind means no pickaxe kind exists, and the loop below could not look one up, so
    // the test stops here.
    ASSERT_GE(pick, 0);
    for (int m = 0; m < METAL_COUNT; m++) {
        int w = metalWeapon(m, pick);
        ASSERT_GE(w, 0);
        // The mining power is the metal index plus one: metal 0 gives 1, metal 3 gives 4, so each
        // metal is one step above the previous.
        EXPECT_EQ(weapons[w].mine, m + 1);
    }
}

TEST_F(ShippedContent, SelfTestCountsOfArmour) {
    auto count = [](auto pred) { return std::count_if(armours.begin(), armours.end(), pred); };
    EXPECT_GT(count([](const Armour& a) { return a.slot == SLOT_CAPE; }), 10);
    EXPECT_GT(count([](const Armour& a) { return a.slot == SLOT_CAPE && a.element != ELEMENT_NONE; }), 8);
    // Exactly four shield-slot tomes must give magic.
    EXPECT_EQ(count([](const Armour& a) { return a.tome && a.mag > 0 && a.slot == SLOT_SHIELD; }), 4);
    EXPECT_EQ(count([](const Armour& a) { return a.robe; }), 18);
    // Every one of the 18 robes must both give magic and have a trim with non-zero alpha.
    EXPECT_EQ(count([](const Armour& a) { return a.robe && a.mag > 0 && a.trim.a != 0; }), 18);
    EXPECT_EQ(count([](const Armour& a) { return a.tier == 7; }), 6);
    // Counts pieces with a negative tier that are neither tomes nor capes yet give some attack,
    // strength or defence.
    EXPECT_EQ(count([](const Armour& a) {
                  return a.tier < 0 && !a.tome && a.slot != SLOT_CAPE && a.atk + a.str + a.def > 0;
              }),
              9);
    EXPECT_EQ(count([](const Armour& a) {
                  return a.name.find("kiteshield") != std::string::npos && a.slot == SLOT_SHIELD;
              }),
              16);
    for (const Armour& a : armours)
        if (a.tier == 7) {
            // rfind with position 0 only matches at the start, so this tests that the name begins
            // with "Obsidian ".
            EXPECT_EQ(a.name.rfind("Obsidian ", 0), 0u) << a.name;
        }
}

TEST_F(ShippedContent, EveryMetalIsComplete) {
    const char* const smithPieces[] = {"full helm", "boots", "gauntlets", "kiteshield", "platelegs", "platebody"};
    for (int m = 0; m < METAL_COUNT; m++) {
        EXPECT_GE(oreItem[m], 0);
        EXPECT_GE(barItem[m], 0);
        EXPECT_TRUE(drawn(miscs[oreItem[m]].icon)) << METALS[m].name;
        EXPECT_TRUE(drawn(miscs[barItem[m]].icon)) << METALS[m].name;
        // Each of the six smithed armour pieces must exist for every metal; a negative lookup
        // means it is missing.
        for (const char* piece : smithPieces) EXPECT_GE(metalArmour(m, piece), 0) << METALS[m].name << " " << piece;
        // Every forge kind must have a weapon in every metal, so the tables hold METAL_COUNT times
        // the number of kinds.
        for (int k = 0; k < (int)forgeKinds.size(); k++) EXPECT_GE(metalWeapon(m, k), 0);
    }
}

TEST_F(ShippedContent, ArrowTypesAreCompleteItems) {
    ASSERT_EQ(arrowTypes.size(), 7u);
    const char* const names[] = {"Bronze arrows",  "Iron arrows", "Steel arrows", "Mithril arrows",
                                 "Adamant arrows", "Rune arrows", "Jade arrows"};
    for (int i = 0; i < 7; i++) {
        // The arrow item's id is the index into arrowTypes; the count of 10 only makes it a real
        // stack for the name and value calls.
        Item arrows = {ITEM_ARROWS, i, 10};
        EXPECT_EQ(arrowTypes[i].name, names[i]);
        EXPECT_EQ(itemName(arrows), names[i]);
        EXPECT_EQ(baseName(arrows), names[i]);
        EXPECT_GT(itemValue(arrows), 0);
        EXPECT_NE(itemExamine(arrows).find(names[i]), std::string::npos);
        EXPECT_EQ(findArrow(names[i]), i);
        EXPECT_TRUE(drawn(arrowTypes[i].icon));
        if (i > 0) {
            // Power strictly rises with the index, so each arrow type beats the one before it.
            EXPECT_GT(arrowTypes[i].power, arrowTypes[i - 1].power);
        }
    }
}

TEST_F(ShippedContent, NamedWeaponsHaveTheirKind) {
    // One row per named weapon; an anim of -1 leaves the animation unchecked.
    struct Want {
        const char* name;
        int anim;
        const char* spec;  // "" for none, "*" for any
    };
    // clang-format off
    const Want wants[] = {
        {"Bone dagger", ANIM_STAB, "*"},          {"Bronze axe", ANIM_SWING, ""},
        {"Igor's cleaver", -1, "*"},              {"Bertha's rolling pin", ANIM_CRUSH, "*"},
        {"Gravedigger's shovel", ANIM_CRUSH, "*"}, {"Duskfang", ANIM_SWING, "smite"},
        {"Eclipse Edge", ANIM_SWING, "eclipse"},  {"Archon's Requiem", ANIM_SWING, "bloodtide"},
        {"Voltfang katana", -1, "*"},             {"Rimefang katana", -1, "frost"},
        {"Stormcleaver glaive", -1, "chain"},     {"Duskreaver", -1, "*"},
        {"Fangsplitter", -1, "*"},                {"Crimson claws", -1, "*"},
        {"Tombstone maul", -1, "*"},              {"Voidrender", -1, "voidbolt"},
        {"Sunfang", -1, "*"},                     {"Khopesh of Anubis", -1, "*"},
        {"Dragonbone Greatsword", -1, "*"},       {"Desert Scimitar", -1, "*"},
        {"Infernal blade", -1, "*"},              {"Nightglass katana", -1, "clones"},
        {"Staff of the Bat Queen", ANIM_CAST, "batswarm"}, {"Hollowmoon scythe", -1, "*"},
        {"Tombquake hammer", ANIM_CRUSH, "*"},    {"Gravewhisper dagger", ANIM_STAB, "*"},
        {"Emberglaive", ANIM_STAB, "*"},          {"Hunter's stake", -1, "*"},
        {"Blood scythe", -1, "*"},                {"Moonsliver dagger", -1, "*"},
        {"Vein sabre", -1, "*"},                  {"Batwing blade", -1, "*"},
        {"Leather whip", ANIM_LASH, ""},          {"Bloodlash whip", ANIM_LASH, "*"},
        {"Wispfire whip", ANIM_LASH, "*"},
    };
    // clang-format on
    for (const Want& want : wants) {
        const Weapon* w = weaponNamed(want.name);
        if (!w) continue;
        if (want.anim >= 0) {
            EXPECT_EQ(w->anim, want.anim) << want.name;
        }
        std::string spec = want.spec;
        // "*" demands some special cost, "" demands none, and anything else must equal the special
        // key exactly.
        if (spec == "*") {
            EXPECT_GT(w->specCost, 0) << want.name;
        } else if (spec.empty()) {
            EXPECT_EQ(w->specCost, 0) << want.name;
        } else {
            EXPECT_EQ(w->specKey, spec) << want.name;
        }
        // None of these named weapons may be a bow.
        EXPECT_EQ(w->bowTier, 0) << want.name;
        // Magic must be zero for each of them, except the Bat Queen staff, whose magic is compared
        // with itself and so is never checked.
        EXPECT_EQ(w->mag, w->name == "Staff of the Bat Queen" ? w->mag : 0) << want.name;
    }
    // clang-format off
    const Weapon* axe = weaponNamed("Bronze axe");
    if (axe) { EXPECT_GT(axe->chop, 0); }
    const Weapon* dagger = weaponNamed("Bone dagger");
    // Bone dagger must have neither chopping nor mining power; the axe above must chop.
    if (dagger) { EXPECT_EQ(dagger->chop + dagger->mine, 0); }  // the tutorial wields it, not an axe
    // clang-format on
    // The quest and kit names of the metal gear.
    for (const char* name : {"Oxidite pickaxe", "Ramphose pickaxe", "Rockcreek pickaxe", "Mythic Blood katana"})
        weaponNamed(name);
    // clang-format off
    const std::pair<const char*, const char*> specNames[] = {
        {"Rubidian katana",     "Rubid Frost"},
        {"Archon's Requiem",    "Requiem Tide"},
        {"Rimefang katana",     "Frost Shatter"},
        {"Stormcleaver glaive", "Chain Lightning"},
        {"Voidrender",          "Void Bolt"},
    };
    // clang-format on
    for (auto [name, spec] : specNames)
        if (const Weapon* w = weaponNamed(name)) {
            // The displayed special name is compared exactly, including case and spacing.
            EXPECT_EQ(w->specName, spec) << name;
        }
    // Every special names an effect the combat rules know.
    for (const Weapon& w : weapons)
        if (w.specCost > 0) {
            // A negative result means the combat rules have no effect for this key; only weapons
            // with a special cost are checked.
            EXPECT_GE(specialAttackOf(w.specKey), 0) << w.name << ": " << w.specKey;
        }
}

TEST_F(ShippedContent, BowsFireTheirArrows) {
    struct Want {
        const char* name;
        int tier;
    };
    // A bow of tier t fires arrow types 0 .. t - 1: the self-test shoots Bronze (0), Steel (2)
    // and Jade (6) arrows from these, by their tier.
    for (Want want : {Want{"Shortbow", 1},
                      {"Iron bow", 2},
                      {"Steel bow", 3},
                      {"Mithril bow", 4},
                      {"Adamant bow", 5},
                      {"Rune bow", 6},
                      {"Emerald jade bow", 7}}) {
        const Weapon* w = weaponNamed(want.name);
        if (!w) continue;
        EXPECT_EQ(w->bowTier, want.tier) << want.name;
        EXPECT_EQ(w->anim, ANIM_SHOOT) << want.name;
        // No listed bow may need a Ranged level above 70.
        EXPECT_LE(w->rangedLevel, 70) << want.name;
    }
    if (const Weapon* jade = weaponNamed("Emerald jade bow")) {
        EXPECT_EQ(jade->specKey, "volley");
        EXPECT_EQ(jade->specCost, 50);
        EXPECT_EQ(jade->specName, "Jade Volley");
    }
    if (const Weapon* s = weaponNamed("Shortbow")) {
        EXPECT_EQ(s->rangedLevel, 1);
    }
    // Exactly seven weapons in the whole table are bows, so no bow exists beyond the seven listed.
    int bows = (int)std::count_if(weapons.begin(), weapons.end(), [](const Weapon& w) { return w.bowTier != 0; });
    EXPECT_EQ(bows, 7);
}

TEST_F(ShippedContent, StavesOfTheKitsAndQuests) {
    for (const char* name :
         {"Emerald staff", "Bloodwood staff", "Staff of the Crimson Moon", "Staff of Embers", "Apprentice staff",
          "Amethyst staff", "Gravemoss staff", "Bloodroot staff", "Stormspire staff", "Sapphire staff", "Bone wand",
          "Topaz staff", "Ember wand", "Moonstone staff", "Void wand", "Blood wand", "Frostbound staff"}) {
        const Weapon* w = weaponNamed(name);
        if (!w) continue;
        EXPECT_GT(w->mag, 0) << name;
        EXPECT_EQ(w->anim, ANIM_CAST) << name;
    }
    // The kit staffs rise with the Bloodbending level they are given at.
    const Weapon* a = weaponNamed("Emerald staff");
    const Weapon* b = weaponNamed("Bloodwood staff");
    const Weapon* c = weaponNamed("Staff of the Crimson Moon");
    const Weapon* d = weaponNamed("Staff of Embers");
    if (a && b && c && d) {
        // Strictly rising magic, checked only when all four staffs are found once each.
        EXPECT_TRUE(a->mag < b->mag && b->mag < c->mag && c->mag < d->mag);
    }
}

TEST_F(ShippedContent, NamedArmour) {
    for (const char* name :
         {"Bronze full helm", "Bronze platebody", "Bronze platelegs", "Iron platebody", "Oxidite full helm",
          "Steel kiteshield", "Rune kiteshield", "Obsidian kiteshield", "Obsidian platebody", "Obsidian platelegs",
          "Obsidian boots", "Mythic Blood full helm", "Mythic Blood gauntlets", "Mythic Blood kiteshield"}) {
        const Armour* a = armourNamed(name);
        if (a) {
            // Each of these named pieces must have a non-negative tier.
            EXPECT_GE(a->tier, 0) << name;
        }
    }
    // Worn at Defence 1 by the self-test and the new game.
    for (const char* name : {"Bronze platebody", "Iron platebody", "Bronze full helm"})
        if (const Armour* a = armourNamed(name)) {
            EXPECT_EQ(a->level, 1) << name;
        }
    for (const char* name : {"Sylvane spirit shield", "Kharzul spirit shield", "Aurelion spirit shield",
                             "Dragonward kiteshield", "Dragonfire kiteshield"})
        if (const Armour* a = armourNamed(name)) {
            EXPECT_EQ(a->tier, TIER_SHIELD_JEWEL) << name;
        }
    for (const char* name : {"Amulet of Fangs", "Ring of Thirst", "Amulet of the Night"})
        if (const Armour* a = armourNamed(name)) {
            EXPECT_EQ(a->tier, TIER_JEWEL) << name;
        }
    for (const char* name : {"Black cloak", "Crimson cloak", "Bloodmoon cape", "Aquamirror cape", "Voidweave cape",
                             "Frostfang cape", "Molten Lava cape", "Inferno Dragoon cape", "Dragonwing cape",
                             "Sylvane cape", "Kharzul cape", "Aurelion cape"})
        if (const Armour* a = armourNamed(name)) {
            EXPECT_EQ(a->tier, TIER_CAPE) << name;
        }
    for (const char* name : {"Book of Leeches", "Grimoire of Ash", "Codex of the Night", "Sanguine Codex"})
        if (const Armour* a = armourNamed(name)) {
            EXPECT_TRUE(a->tome) << name;
        }
    // Tiers 0 to 7 are what the kits choose by Defence level, so their levels rise.
    int last = 0;
    // Takes the first armour of each tier 0 to 7 in table order and requires its level to be at
    // least that of the previous tier's first piece; starting at 0 lets tier 0 have any level.
    for (int t = 0; t <= 7; t++) {
        auto it = std::find_if(armours.begin(), armours.end(), [t](const Armour& a) { return a.tier == t; });
        ASSERT_NE(it, armours.end()) << "tier " << t;
        EXPECT_GE(it->level, last) << "tier " << t;
        last = it->level;
    }
    // Tier 13 is the Mythic Blood set, which the figure draws pulsing red.
    for (const Armour& a : armours)
        if (a.tier == 13) {
            // Every tier-13 piece must have a name starting with "Mythic Blood ".
            EXPECT_EQ(a.name.rfind("Mythic Blood ", 0), 0u) << a.name;
        }
}

TEST_F(ShippedContent, NamedItemsHaveTheirKindAndAValue) {
    // clang-format off
    const char* const food[] = {
        "Bread",  "Roast chicken", "Blood pudding", "Bat stew", "Noxhaven tart", "Shrimp", "Trout",
        "Salmon", "Rainbow fish",  "Lobster",       "Koi",      "Raw meat",      "Egg"};
    // clang-format on
    for (const char* name : food)
        if (const Misc* m = miscNamed(name)) {
            // Each food must be marked as food and heal a positive amount.
            EXPECT_TRUE(m->food && m->heal > 0) << name;
        }
    // Tools, bones, logs, raw fish and quest items are not eaten and are all priced, so none of
    // them drops among the unpriced junk.
    // clang-format off
    const char* const priced[] = {
        "Small net",     "Tinderbox",     "Fishing rod",    "Lobster pot",     "Bones",            "Big bones",
        "Dragon bones",  "Logs",          "Oak logs",       "Willow logs",     "Frostpine logs",   "Bloodwood logs",
        "Vinewood logs", "Raw shrimp",    "Raw trout",      "Raw salmon",      "Raw rainbow fish", "Raw lobster",
        "Raw koi",       "Burnt fish",    "Marlo's crate",  "Khabeebi spices", "Corvina's wine",   "Archon's heart",
        "Dragon scale",  "Fire imp horn", "Frost imp horn", "Void imp horn",   "Wisp essence",     "Wraith shard",
        "Venom sac"};
    // clang-format on
    for (const char* name : priced)
        if (const Misc* m = miscNamed(name)) {
            EXPECT_FALSE(m->food) << name;
            EXPECT_GT(m->value, 0) << name;
        }
    // Zaynab sells food that heals more than 11 and feeds no less blood than nothing.
    EXPECT_TRUE(
        std::any_of(miscs.begin(), miscs.end(), [](const Misc& m) { return m.food && m.blood >= 0 && m.heal > 11; }));
    // Death in the Bloodwastes keeps the three most valuable: the katana and the bar beat the rest.
    int katana = named(weapons, "Mythic Blood katana").at(0);
    // Despite its name, this holds the highest value among Bones, Bread and Logs, so the katana
    // and the bar must each be worth more than all three.
    int cheapest = std::max({itemValue({ITEM_MISC, findMisc("Bones"), 0}), itemValue({ITEM_MISC, findMisc("Bread"), 0}),
                             itemValue({ITEM_MISC, findMisc("Logs"), 0})});
    EXPECT_GT(itemValue({ITEM_WEAPON, katana, 0}), cheapest);
    EXPECT_GT(itemValue({ITEM_MISC, findMisc("Bloodstone bar"), 0}), cheapest);
}

TEST_F(ShippedContent, Potions) {
    ASSERT_FALSE(potions.empty());
    std::set<std::string> effects;
    for (const Potion& p : potions) {
        effects.insert(p.effect);
        // Each potion's colour must have non-zero alpha.
        EXPECT_NE(p.col.a, 0) << p.name;  // its liquid colour is in the palette
        EXPECT_TRUE(drawn(p.icon)) << p.name;
    }
    // The set of effects must match exactly: no potion may have another effect, and each of these
    // six must occur.
    EXPECT_EQ(effects, std::set<std::string>({"heal", "str", "atk", "def", "blood", "sun"}));
    // clang-format off
    for (const Potion& p : potions)
        if (p.effect == "sun") { EXPECT_EQ(p.amount, 100) << p.name; }  // a minute of daylight
    // clang-format on
    EXPECT_EQ(named(potions, "Sunward elixir").size(), 1u);
}

// The chat text captured while reading the files must be empty.
TEST_F(ShippedContent, TheFilesReadWithoutAWarning) { EXPECT_EQ(said, std::vector<std::string>{}); }

TEST_F(ShippedContent, NoNameTwiceAndNoneShadowsAGeneratedOne) {
    auto unique = [](const auto& table, const char* what) {
        std::set<std::string> seen;
        // insert returns false in second when the name is already in the set, so each repeat of a
        // name fails once.
        for (const auto& d : table) EXPECT_TRUE(seen.insert(d.name).second) << what << " \"" << d.name << "\" twice";
    };
    unique(weapons, "weapon");
    unique(armours, "armour");
    unique(miscs, "misc item");
    unique(potions, "potion");
    unique(arrowTypes, "arrow type");
    // Every entry added after the files were read must have a metal index of 0 or more.
    for (size_t i = fileWeapons; i < weapons.size(); i++) EXPECT_GE(weapons[i].metal, 0);
    for (size_t i = 0; i < fileMiscs; i++) {
        // A misc entry read from the files may not take the name Coins or Blood essence.
        EXPECT_NE(miscs[i].name, "Coins");
        EXPECT_NE(miscs[i].name, "Blood essence");
        EXPECT_FALSE(miscs[i].name.empty());
        EXPECT_FALSE(miscs[i].examine.empty()) << miscs[i].name;
    }
    for (const Weapon& w : weapons) EXPECT_FALSE(w.name.empty());
    for (const Armour& a : armours) EXPECT_FALSE(a.name.empty());
}

TEST_F(ShippedContent, EverySpriteFitsAndEveryIconIsDrawn) {
    // A sprite fits when it has at most 16 rows and no row is longer than 16 characters; an empty
    // sprite fits.
    auto fits = [](const SpriteRows& rows) {
        if (rows.size() > 16) return false;
        for (const std::string& r : rows)
            if (r.size() > 16) return false;
        return true;
    };
    // Every forge kind needs exactly 16 rows, a stricter rule than fits.
    for (const ForgeKind& k : forgeKinds) EXPECT_EQ(k.rows.size(), 16u) << k.name;
    for (const Weapon& w : weapons) {
        EXPECT_TRUE(fits(w.rows) && drawn(w.icon)) << w.name;
        // The hand holds the grip at icon cell (4, 13); a bow is held by its own model.
        if (w.bowTier == 0) {
            // Indexed [x][y] like in drawn, so this is the cell at x 4, y 13; it must be drawn in
            // every weapon icon that is not a bow.
            EXPECT_EQ(w.icon.px[4][13].a, ICON_PIXEL) << w.name << " has no grip";
        }
    }
    for (const Armour& a : armours) EXPECT_TRUE(drawn(a.icon)) << a.name;
    for (const Misc& m : miscs) EXPECT_TRUE(fits(m.rows) && drawn(m.icon)) << m.name;
    EXPECT_TRUE(drawn(coinIcon));
    EXPECT_TRUE(drawn(essenceIcon));
}
