#pragma once
// The main window's notebook of configuration tabs ("PageControlPrincipal"):
// the fifteen tabs of the table (each listens to the session's answers for
// its own blocks), and the panel's model to every tab. The RF tab's requests
// to the window come out as the notebook's own signals.

#include <QTabWidget>
#include <cstdint>
#include <optional>
#include <vector>

class ConfigPage;
class Dialogs;
class PanelSession;

class ConfigNotebook final : public QTabWidget {
    Q_OBJECT
public:
    ConfigNotebook(PanelSession& session, Dialogs& dialogs, QWidget* parent);

signals:
    // "Cadastrar novo" on the RF tab: the enrolment window is wanted.
    void EnrolmentRequested();
    // The RF tab's status line: a text alone, its colour unchanged.
    void StatusText(const QString& text);
    // The tabs were emptied, and why, for the status line.
    void ValuesCleared(const QString& why);

private:
    // An identification naming another serial than the one whose values the
    // tabs show empties them: "Gravar" would otherwise write one panel's
    // values into another. The same panel, reconnected, keeps them.
    void FollowPanel(std::uint32_t serial);

    std::vector<ConfigPage*> pages_;
    std::optional<std::uint32_t> serial_;  // of the last identification
    bool holdsValues_ = false;              // a panel's answer filled a tab since
};
