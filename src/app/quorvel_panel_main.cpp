// quorvel-panel: a software panel on a pseudo-terminal, registered as a COM
// port in the user's port folder so that the tool's port menu lists it.
// Runs until SIGINT, SIGTERM or SIGHUP, then removes its registration.

#include <QCoreApplication>

#include "app/tool_language.h"
#include "sim/standalone_panel.h"

int main(int argc, char** argv)
{
    // The translators only: the panel runs its own loop, not Qt's.
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments = ArgumentsOf(argc, argv);
    if (const auto refused = StartInChosenLanguage(application, "quorvel-panel", arguments)) return *refused;
    std::vector<char*> kept{argv[0]};
    for (std::string& argument : arguments) kept.push_back(argument.data());
    kept.push_back(nullptr);
    return RunStandalonePanel(static_cast<int>(kept.size()) - 1, kept.data(), QUORVEL_VERSION);
}
