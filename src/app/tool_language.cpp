/*
 * Sets up the small programs' language before they print anything. ArgumentsOf copies argv[1..]
 * into strings. StartInChosenLanguage then fixes the numeric locale, picks the language from
 * --lang or the locale, and installs it. On refusal it returns status 2 and leaves the arguments
 * as given; otherwise it rewrites them without --lang and returns nothing.
 */
#include "app/tool_language.h"

#include <QCoreApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>

#include "app/language.h"

std::optional<int> StartInChosenLanguage(QCoreApplication& application, const char* program,
                                         std::vector<std::string>& arguments)
{
    // Qt takes the user's locale for the C library too; these programs print
    // numbers in fixed formats that scripts and the tests read.
    std::setlocale(LC_NUMERIC, "C");
    // Arguments are decoded from the local 8-bit encoding and encoded back the same way when the
    // list is rewritten.
    QStringList given;
    for (const std::string& argument : arguments) given << QString::fromLocal8Bit(argument.c_str());
    const LanguageArgument languageArgument = FindLanguageArgument(given);
    const LanguageChoice choice = ChooseLanguage(languageArgument);
    ApplyLanguage(application, choice.language);
    if (choice.refused) {
        std::fprintf(stderr, "%s: %s\n", program, RefusedLanguageText(languageArgument).toLocal8Bit().constData());
        return 2;
    }
    arguments.clear();
    for (const QString& argument : WithoutLanguageArgument(given)) arguments.push_back(argument.toLocal8Bit().toStdString());
    return std::nullopt;
}

std::vector<std::string> ArgumentsOf(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}
