#pragma once
// A catalogue for the tests of code that says its texts through CoreText: a
// few (context, source) pairs and what they read in the stand-in language,
// installed for as long as the object lives, so that a failed assertion
// never leaves it speaking for the next test. Any other text is its source.

#include <initializer_list>
#include <string>
#include <vector>

#include "text/core_text.h"

class StandInCatalogue {
public:
    struct Entry {
        std::string context;
        std::string source;
        std::string translation;
    };

    StandInCatalogue(std::initializer_list<Entry> entries) : entries_(entries)
    {
        Current() = this;
        SetTextTranslator(&Translate);
    }
    ~StandInCatalogue()
    {
        SetTextTranslator(nullptr);
        Current() = nullptr;
    }
    StandInCatalogue(const StandInCatalogue&) = delete;
    StandInCatalogue& operator=(const StandInCatalogue&) = delete;

private:
    static StandInCatalogue*& Current()
    {
        static StandInCatalogue* current = nullptr;
        return current;
    }
    static std::string Translate(const char* context, const char* source)
    {
        if (Current() != nullptr) {
            for (const Entry& entry : Current()->entries_) {
                if (entry.context == context && entry.source == source) return entry.translation;
            }
        }
        return source;
    }

    std::vector<Entry> entries_;
};
