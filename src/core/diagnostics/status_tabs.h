#pragma once
// The diagnostic window's tabs as a reader meets them: each tab's caption
// and its value labels with their captions, in the window's order. The
// window lays them out; the command-line tool prints the same fields under
// the same captions.

#include <string>
#include <vector>

#include "core/diagnostics/label_update.h"

// The captions are the window's Portuguese, as written: what scripts key
// on. A person reads them translated (ShownCaption, or in a Qt layer the
// source translated in these contexts with the number put in its place).
inline constexpr const char* kStatusTabsContext = "DebugTabs";
inline constexpr const char* kStatusFieldsContext = "DebugFields";

struct StatusField {
    std::string name;         // the value label's object name; empty: the signal bars' picture
    std::string caption;      // empty for a value shown without one
    const char* source = "";  // the caption as the catalogue knows it, %1 standing for number
    int number = 0;           // the sensor or keypad a numbered caption names; 0 for none
};

struct StatusTab {
    std::string caption;
    const char* source = "";
    std::vector<StatusField> fields;  // empty for a tab with no live values
};

// The tabs in order: index i is the tab DebugTab i.
const std::vector<StatusTab>& StatusTabs();

// The captions in the language the program chose.
std::string ShownCaption(const StatusField& field);
std::string ShownCaption(const StatusTab& tab);

// The bars a picture update shows (0 to 5), or -1 when the update does not
// show one of the signal pictures.
int ShownSignalBars(const LabelUpdate& update);
