#pragma once
// A translation for the tests of messages the core glues together: while it
// lives, lorvan::tr answers the texts it was given and fails the test on any
// other text, so a test lists every piece a message is made of.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "common/translate.h"

namespace lorvan::test {

class ScriptedLookup {
  public:
    ScriptedLookup(std::initializer_list<std::pair<const std::string, std::string>> table) {
        table_() = table;
        setTextLookup(&lookup);
    }
    ~ScriptedLookup() {
        setTextLookup(nullptr);
        table_().clear();
    }
    ScriptedLookup(const ScriptedLookup&) = delete;
    ScriptedLookup& operator=(const ScriptedLookup&) = delete;

  private:
    static std::map<std::string, std::string>& table_() {
        static std::map<std::string, std::string> table;
        return table;
    }
    static std::string lookup(const char* text) {
        const auto it = table_().find(text);
        if (it != table_().end()) return it->second;
        ADD_FAILURE() << "text looked up without a translation in the test: \"" << text << "\"";
        return text;
    }
};

} // namespace lorvan::test
