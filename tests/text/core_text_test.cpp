/*
 * Checks the core's text helpers, which need no Qt. TextArgs fills numbered places in whatever
 * order the pattern puts them, and leaves as written any % that names no given argument. CoreText
 * returns the source text until a translator is set with SetTextTranslator, asks that translator
 * with context and source, and goes back to the source once nullptr is set.
 */
#include "text/core_text.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CoreText, ArgumentsGoWhereTheTranslatorPutThem)
{
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"o arquivo %1 tem %2 bytes", "o arquivo a.json tem 12 bytes"},
        {"%2 bytes em %1", "12 bytes em a.json"},
        {"%1%1", "a.jsona.json"},
        {"100% de %1", "100% de a.json"},   // a % that is not a place stays
        {"%3 e %0", "%3 e %0"},             // no such argument: kept as written
        {"fim %", "fim %"},
    };
    // Each pattern gets the same two arguments, so %1 is always "a.json" and %2 is always "12";
    // the pattern is streamed so a failure names the case.
    for (const Case& c : cases) {
        EXPECT_EQ(TextArgs(c.pattern, {"a.json", "12"}), c.expected) << c.pattern;
    }
}

TEST(CoreText, TheInstalledTranslatorSpeaksUntilRemoved)
{
    EXPECT_EQ(CoreText("Arquivos", "não é um arquivo comum"), "não é um arquivo comum");
    SetTextTranslator([](const char* context, const char* source) {
        return std::strcmp(context, "Arquivos") == 0 ? std::string("not a regular file") : std::string(source);
    });
    EXPECT_EQ(CoreText("Arquivos", "não é um arquivo comum"), "not a regular file");
    EXPECT_EQ(CoreText("Outro", "não é um arquivo comum"), "não é um arquivo comum");
    // The translator stays installed for later calls, so it is reset here, and the next check
    // proves that reset brings back the source text.
    SetTextTranslator(nullptr);
    EXPECT_EQ(CoreText("Arquivos", "não é um arquivo comum"), "não é um arquivo comum");
}
