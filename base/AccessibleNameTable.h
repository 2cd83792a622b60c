#pragma once

#include <vector>

// One row of the names table: a page, group or key by its object name, and the name a screen
// reader says for it, in Greek, the language of the interface. The Greek name is also the
// source text of the name's translations (context "AccessibleNames").
struct AccessibleNameRow {
    const char *objectName;
    const char *name;
};

// The names of every page, group and key that has no caption of its own, in the order of the
// window's layout table. Written and reviewed by hand: a sign is called as a cantor calls it, not
// by the names of the glyphs its picture is drawn from.
const std::vector<AccessibleNameRow> &accessibleNameTable();
