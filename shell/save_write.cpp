// save_write.cpp -- the text of a save: the game as the writer writes it.
//
// Format: one keyword line per group of values, fields separated by one blank, items by name.
// The writer always writes every line in one order: the magic line, every plain line with all
// its fields (the table in shell/save_lines.h), the bag, the gear and the bank, and the end mark.
// The reader (shell/save_read.cpp) accepts the lines in any order.
#include <locale>
#include <ostream>
#include <string_view>

#include "content/item_text.h"
#include "content/possessions.h"
#include "shell/save_file.h"
#include "shell/save_lines.h"

static void writeItem(std::ostream& o, std::string_view keyword, const Item& it) {
    o << keyword << ' ' << kindChar(it.kind) << ' ' << it.count << " - " << baseName(it) << '\n';
}

void writeSave(std::ostream& o) {
    o.imbue(std::locale::classic());
    o << MAGIC_LINE << '\n';
    for (const SaveLine& l : saveLines()) {
        o << l.keyword;
        for (const SaveField& f : l.fields) o << ' ' << f.get();
        o << '\n';
    }
    for (const Item& it : inv) writeItem(o, INV_KEYWORD, it);
    if (eqItem.kind >= 0) writeItem(o, EQUIP_KEYWORD, eqItem);
    for (const Item& w : wornItem)
        if (w.kind >= 0) writeItem(o, EQUIP_KEYWORD, w);
    for (const BankEntry& b : bank)
        o << BANK_KEYWORD << ' ' << kindChar(b.kind) << ' ' << b.count << ' ' << b.copies << ' '
          << baseName({b.kind, b.id, b.count}) << '\n';
    o << END_MARK << '\n';
}
