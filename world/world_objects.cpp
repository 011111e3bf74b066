// world_objects.cpp -- object arrivals, object names and labels, and the examine texts.
#include "world/world_objects.h"

#include <algorithm>

#include "audio/sounds.h"
#include "content/metals.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/offerings.h"
#include "world/open_windows.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_moves.h"
#include "world/quest_progress.h"
#include "world/smithing.h"
#include "world/world_events.h"

// Example: the western fountains at (16, 16) and (79, 27) fail x > 167, so only fountains in the
// eastern lands count.
bool eastObj(int x, int z) { return x > 167 && z > 20; }

// Returns true when the code was handled here. A western fountain returns false and is left to the
// caller.
bool doObjEast(int code, int x, int z) {
    switch (code) {
        case OBJ_FOUNTAIN:
            if (!eastObj(x, z)) return false;
            drinkFountain();
            return true;
        case OBJ_FURNACE:
            P.action = ACTION_SMELT;
            P.actionX = x;
            P.actionZ = z;
            // The action's position and a zeroed tick count are set together, so each furnace
            // click starts the smelt timer afresh at that furnace.
            P.skillTicks = 0;
            return true;
        case OBJ_ANVIL: windows.smith = true; return true;
        case OBJ_BLOOD_ALTAR: prayAtAltar(); return true;
        default: return false;
    }
}

void drinkFountain() {
    // Hit points go to the Hitpoints level and incantation points to incMax. Blood rises by 30 but
    // never past 100, so 85 becomes 100.
    P.hp = lvl(SKILL_HITPOINTS);
    incPts = (float)incMax();
    P.blood = std::min(100, P.blood + 30);
    sfx("feed", 0.1f);
    burst({P.pos.x, 1.0f, P.pos.z}, {190, 10, 30, 255}, 25);
    say("You drink from the blood fountain. Warm. Restoring. Probably not hygienic. (HP, blood and incantation "
        "points restored)",
        SHRINE_TEXT);
}

void enterMountCinder() {
    // (7, 80) is one cell east of the rope ladder genMap puts at (6, 80) inside Mount Cinder.
    teleportTo(7, 80, {255, 110, 20, 255});
    say("Heat slams into you. The air tastes of sulphur.", EMBER_TEXT);
}

static void codexPage(int bit, const char* place) {
    // With no hook registered the page is not recorded anywhere, and the bookshelf or crate still
    // returns without its usual text.
    if (worldEvents.codexPageFound) worldEvents.codexPageFound(bit, place);
}

static void bookshelf(int x, int z) {
    // The page turns up only while the wizard quest is at the seeking-pages stage, bit 1 of
    // pageBits is still clear, and the shelf is the one at (116, 22), one of three in the tower.
    // Every other search shows a random title.
    if (quests.qWiz == QWIZ_SEEKING_PAGES && !(quests.pageBits & 1) && x == 116 && z == 22) {
        codexPage(1, "tucked inside 'Advanced Gargling'");
        return;
    }
    static const char* const TITLES[5] = {
        "'Garlic: A Threat Assessment'",          "'101 Bat Recipes (Vegetarian Edition)'", "'Advanced Gargling'",
        "'So You've Exploded: A Recovery Guide'", "'Minion Management for the Patient'",
    };
    // One of the five titles is picked at random on each search, so repeated clicks may show
    // different books.
    say(std::string("You leaf through ") + TITLES[rnd(0, 4)] + ". Nothing useful.", BLACK_TEXT);
}

static void crate(int x, int z) {
    // Like the bookshelf, but for bit 2 and only the dock crate at (108, 57); the other two crates
    // always give one of the two random texts.
    if (quests.qWiz == QWIZ_SEEKING_PAGES && !(quests.pageBits & 2) && x == 108 && z == 57) {
        codexPage(2, "under a pile of old fish");
        return;
    }
    say(rnd(0, 1) != 0 ? "Fish. Old fish. Very old fish." : "Rope, nets, and a boot with a fish in it.", BLACK_TEXT);
}

void doObjAction(int code, int x, int z) {
    switch (code) {
        case OBJ_BOOKSHELF: bookshelf(x, z); break;
        case OBJ_DESK:
            say("Unpaid bills, a half-eaten sandwich, and a note: 'REMEMBER: imps are NOT allowed near the Codex.'",
                BLACK_TEXT);
            break;
        case OBJ_CRATE: crate(x, z); break;
        case OBJ_CAVE_MOUTH:
            // Without a registered offerChoices hook the cave mouth does nothing. The second
            // answer has no action, so choosing it only closes the choice.
            if (worldEvents.offerChoices)
                worldEvents.offerChoices({{"Enter Mount Cinder. (Dangerous: level 50-88 demons!)", enterMountCinder},
                                          {"Stay outside where it's merely very hot.", nullptr}});
            break;
        case OBJ_ROPE_LADDER:
            // (116, 83) is one cell north of the cave mouth at (116, 84) on Ashfall Isle.
            teleportTo(116, 83, {200, 200, 200, 255});
            say("You climb out into the ash-choked air.", BLACK_TEXT);
            break;
        default: break;
    }
}

// Display names by object code; anchors and fillers of one large object share a name.
// clang-format off
static const char* const OBJ_NAMES[OBJ_CODE_COUNT] = {
    "", "Tree", "Castle wall", "Coffin", "Gravestone", "Hut", "Hut", "Torch", "Dead tree", "Fountain",
    "Fountain", "Market stall", "House", "House", "Bank wall", "Bank booth", "Lamp post", "Standing stone",
    "Hedge", "Rose bush", "Gargoyle", "Bench", "Tower wall", "Bookshelf", "Desk", "Crate", "Ferry",
    "Mount Cinder", "Mount Cinder", "Cave mouth", "Volcanic rock", "Rope ladder", "Bloodthorn bush",
    "Blood geyser", "Oak", "Willow", "Bloodwood tree", "Reeds", "Fire", "Fishing spot", "Cooking range",
    "Glowcap mushrooms", "Palm tree", "Cactus", "The Sun Pyramid", "The Sun Pyramid", "Sandstone house",
    "Sandstone house", "Obelisk", "", "Furnace", "Anvil", "Blood altar", "Frostpine", "Vinewood tree",
    "Gothic wall", "Black spire", "Black spire", "Skull post", "Ice boulder", "Fur tent", "Fur tent",
};
// clang-format on

const char* objName(int code) { return code >= 0 && code < OBJ_CODE_COUNT ? OBJ_NAMES[code] : ""; }

// Ore rocks are named by their metal, and an emptied one says so.
std::string objLabel(int x, int z) {
    // Ore rocks are labelled by metal. oreKind is clamped into 0 … METAL_COUNT − 1, so an
    // out-of-range kind shows the first or last metal. A positive depleteT adds "(empty)".
    int c = cellIdx(x, z);
    if (objT[c] == OBJ_ORE_ROCK) {
        int m = std::clamp(oreKind[c], 0, METAL_COUNT - 1);
        return std::string(METALS[m].name) + (depleteT[c] > 0 ? " rock (empty)" : " rock");
    }
    return objName(objT[c]);
}

static const char* const OBJ_EXAMINES[OBJ_CODE_COUNT] = {
    "Nothing interesting.",
    "A tree. Great for hiding stakes in. (Lumberjacking 1)",
    "Castle Fangmoor's crumbling wall.",
    "Home sweet home. Smells of dirt and victory.",
    "Here lies Gary. He was delicious.",
    "Someone's home. They didn't invite you in.",
    "Someone's home. They didn't invite you in.",
    "Mood lighting.",
    "Deader than you. Impressive.",
    "People throw coins in. Nobody has thrown in a villager. Yet.",
    "People throw coins in. Nobody has thrown in a villager. Yet.",
    "Selling garlic, mostly. Rude.",
    "A sturdy stone house. Still no invitation.",
    "A sturdy stone house. Still no invitation.",
    "Thick walls. Whatever's in there, they want it to stay in there.",
    "Where the magic happens. The boring kind.",
    "Keeps the streets lit, and the vampires visible.",
    "Ancient runes. They hum when you're not looking.",
    "Igor trims these with his teeth. Don't ask.",
    "Blood-red roses. Fertilised with... best not to think about it.",
    "A stone gargoyle. You could swear it just blinked.",
    "For sitting and brooding. Mostly brooding.",
    "Old stone, humming with old spells.",
    "Dusty tomes. Some of them are whispering.",
    "Covered in ink, wax, and suspicious stains.",
    "Smells of fish and bad decisions.",
    "A sturdy ferry. Talk to the ferryman to sail.",
    "Mount Cinder. It's warm. Worryingly warm.",
    "Mount Cinder. It's warm. Worryingly warm.",
    "A glowing cave leads down into the volcano. Things growl inside.",
    "Black volcanic rock, still warm to the touch.",
    "A rope ladder back up to the surface.",
    "Thorny vines that drip crimson sap. Harvestable. (Bloodharvest 1)",
    "A vent spitting blood-hot essence. Harvestable. (Bloodharvest 30)",
    "A broad old oak. Stakes come from trees like this. (Lumberjacking 15)",
    "A drooping swamp willow. It looks sad. Relatable. (Lumberjacking 30)",
    "Crimson bark that bleeds when cut. Rare and valuable. (Lumberjacking 45)",
    "Tall swamp reeds. Something just moved in there.",
    "A cosy fire. You keep a respectful distance. Click raw fish to cook on it.",
    "Ripples. Something's biting down there.",
    "Igor's pride and joy. Click raw fish while standing next to it to cook.",
    "Glowcap mushrooms. The wisps seem to like them. Do not lick.",
    "A date palm. Shade! Glorious, vampire-saving shade.",
    "Prickly. You've hugged worse.",
    "The Sun Pyramid. Its pharaoh hates vampires, tourists and, mostly, vampire tourists.",
    "The Sun Pyramid. Its pharaoh hates vampires, tourists and, mostly, vampire tourists.",
    "Cool, thick sandstone walls. Someone inside is making tea.",
    "Cool, thick sandstone walls. Someone inside is making tea.",
    "Hieroglyphs. One looks like a bat getting smeshed.",
    "Nothing interesting.",
    "A roaring furnace. Click it to smelt every ore you're carrying into bars.",
    "A heavy anvil. Click it to hammer bars into armour and weapons.",
    "A blood altar. Kneel to restore incantation points; use bones here to offer them (3x XP).",
    "A pine rimed with frost. Its logs burn blue. (Lumberjacking 35)",
    "A vast vinewood tree, strangled in creepers. (Lumberjacking 55)",
    "Black stone and iron spikes. Noxhaven style.",
    "A spire of black glass. Something at the top is watching.",
    "A spire of black glass. Something at the top is watching.",
    "A warning. Several warnings, actually, stacked on a stick.",
    "A boulder sheathed in old ice.",
    "A tent of stitched furs. Warm inside, they say.",
    "A tent of stitched furs. Warm inside, they say.",
};

// Indexed by object code like OBJ_NAMES, and each table has OBJ_CODE_COUNT entries in code order.
// A code outside the range gets the same text as index 0.
const char* objExamine(int code) {
    return code >= 0 && code < OBJ_CODE_COUNT ? OBJ_EXAMINES[code] : "Nothing interesting.";
}

static const char* const NPC_EXAMINES[NPC_TYPE_COUNT] = {
    "A tasty-looking peasant. Smells of garlic, regrettably.",
    "Wooden stakes, bad attitude.",
    "Cousin? Probably not.",
    "Glows faintly. Do not hug.",
    "Keeps the peace. Would very much like to keep you out.",
    "Seven feet of horns and bad intentions.",
    "Green, grumpy, and wearing a saucepan. Perfect practice.",
    "Bok. Bok bok. (A chicken. It doesn't know what you are, and it doesn't care.)",
    "A baby gator. All teeth, no manners. Mum is probably nearby.",
    "Twelve feet of scales and maternal rage.",
    "A tiny imp, carrying something it definitely shouldn't.",
    "Small, fast, on fire. Mostly on fire.",
    "A dog made of embers. Do not pet.",
    "It's made of lava. And anger.",
    "A demon of molten rock. Its drops are worth the burns.",
    "The master of Mount Cinder. Absolutely enormous. Absolutely furious.",
    "A drifting ball of living light. It hums when it's happy. It is not happy to see you.",
    "An imp with its head on fire. It seems to enjoy it.",
    "An imp made of sleet and spite. Its horns are icicles.",
    "An imp that's mostly a hole in the world. Stare too long and it stares back.",
    "Scorchwing, the elder dragon of the roost. Wear a kiteshield. A GOOD one.",
    "A scorpion the size of a cart. The tail is the pointy end.",
    "A desert bandit. Scarf over the face, scimitar in the hand, bad intentions in the heart.",
    "Wrapped, dead, and still annoyed about it.",
    "Pharaoh Ankh-Ra. Very old, very gold, talks way too much.",
    "A vampire that drank too deep and forgot how to stop. All hunger now.",
    "A wolf the colour of ash, with ember eyes. It's been following you.",
    "A bandit who moved to the Bloodwastes for the low taxes. Throws hatchets.",
    "The Crimson Archon. Older than Noxhaven, and much, much angrier.",
    "A drifting shroud of frost with a face that keeps almost forming.",
    "White fur, blue eyes, bad manners.",
    "Huge, blue, and covered in icicles. Mostly icicle by weight.",
    "A spider the size of a dog. Venom drips from its fangs. Rude to stare.",
    "The mother of every spider on the coast. Every. Single. One.",
    "A black cat the size of a pony. It purrs like a landslide.",
    "A masked jungle mystic. The vines move when it points.",
    "A sentinel of the Nox watch. Doesn't mind vampires. IS a vampire.",
    "Your loyal servant. Mostly assembled.",
    "Ninety-four years old and fears nothing but stairs.",
    "Has dug more graves than he's had baths.",
    "Good with numbers. Suspiciously calm around fangs.",
    "Sees the future. Mostly sees you leaving without paying.",
    "Captain of the Grimrock guard. Polishes his helmet a lot.",
    "Would sell his own grandmother. Has, twice.",
    "Archmage of blood magic. His beard has its own beard.",
    "Still learning. Singed eyebrows suggest slowly.",
    "Weathered, salty, and charges by the trip.",
    "Weathered, salty, and charges by the trip.",
    "Keeps the glade's lanterns lit. Her own lantern burns blue.",
    "A knight in soot-blackened plate. He's fought a dragon before. Half of one, anyway.",
    "The undefeated champion of Khabeebia. Tall fur hat. Calls everybody brother.",
    "Runs the best stall in the bazaar. Haggles like a demon.",
    "Runs Fangmoor Quarry. Forearms like hams.",
    "Count Varrick of Nox. Nine hundred years old, and dresses like it.",
    "Runs the blood market. Her aprons have seen things.",
    "Keeper of the Coffin & Candle. Rents coffins by the hour.",
    "Has outfitted a thousand trips into the wastes. Six came back.",
    "A priestess of the night. Her rosary is made of teeth.",
    "Elder of Hollowfrost. Her braids are frozen solid and she's fine with it.",
    "Herbalist of Port Tamaru. Smells of mint and venom.",
    "Noxhaven's smith. Burn scars, and a smile like an anvil.",
};

std::string npcExamine(const NPC& npc) {
    // A nonzero faintT takes precedence over the type's text. An out-of-range type gives an empty
    // string rather than indexing NPC_EXAMINES.
    if (npc.faintT != 0) return "Sleeping it off. Mildly anaemic.";
    if (npc.type < 0 || npc.type >= NPC_TYPE_COUNT) return "";
    return NPC_EXAMINES[npc.type];
}
