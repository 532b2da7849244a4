/*
 * Opens the panel library on demand for the tool and records panels sighted during a command.
 * Opening is lazy and tried once per process: an error is kept in libraryError_, and later calls
 * return null. A panel sighted before the library opens is recorded when it does open, or the
 * opening is skipped if the SQLite sighting note already shows that panel as current. On
 * destruction the sightings held by the recorder are merged with the note and written back, after
 * the library has been closed.
 */
#include "cli/cli_library_access.h"

#include <algorithm>

#include "cli/cli_output.h"
#include "cli/terminal_text.h"
#include "jobs/seen_recorder.h"
#include "jobs/sighting_note.h"
#include "library/panel_library.h"
#include "session/clock.h"

CliLibraryAccess::CliLibraryAccess(CliOutput& output) : output_(output) {}

CliLibraryAccess::~CliLibraryAccess()
{
    // Only an SQLite library that was opened has a note to write.
    if (!seen_ || library_->Location().kind != LibraryLocation::Kind::Sqlite) return;
    std::vector<PanelSighting> known = seen_->Held();
    // A command that met no panel (a library command) leaves the note as it is.
    if (known.empty()) return;
    // Sightings from the earlier note survive when their serial is not among those held now; a
    // serial held now replaces its noted entry.
    for (const PanelSighting& noted : noted_.value_or(std::vector<PanelSighting>{})) {
        const bool newer = std::none_of(known.begin(), known.end(),
                                        [&](const PanelSighting& held) { return held.panel.serial == noted.panel.serial; });
        if (newer) known.push_back(noted);
    }
    const QString file = library_->Location().sqlitePath;
    // seen_ refers to *library_, so it goes first; the library is then closed before the note is
    // written.
    seen_.reset();
    library_.reset();  // closed: the file as the next command finds it
    SightingNote(output_.Env().sightingNotes, file).Write(known, output_.Env().clock.Now());
}

bool CliLibraryAccess::LibraryWanted() const { return !output_.IsSet("no-library"); }

void CliLibraryAccess::Sighted(const Identification& panel)
{
    sighted_ = panel;
    if (seen_) seen_->Record(panel);
    else if (LibraryWanted() && libraryError_.isEmpty() && !NotedAsCurrent(panel)) Library();
}

bool CliLibraryAccess::NotedAsCurrent(const Identification& panel)
{
    // The note is read once, and an empty list is kept for a non-SQLite or unparsable location, so
    // later sightings reuse it.
    if (!noted_) {
        const LocationParse location = ChosenLibrary();
        const bool sqlite = location.location && location.location->kind == LibraryLocation::Kind::Sqlite;
        noted_ = sqlite ? SightingNote(output_.Env().sightingNotes, location.location->sqlitePath).Read()
                        : std::vector<PanelSighting>{};
    }
    const QDateTime now = output_.Env().clock.Now();
    return std::any_of(noted_->begin(), noted_->end(), [&](const PanelSighting& noted) {
        return noted.panel.serial == panel.serial && SightingIsCurrent(noted, panel, now);
    });
}

LocationParse CliLibraryAccess::ChosenLibrary() const
{
    const QString given = output_.IsSet("library") ? output_.Value("library") : output_.Env().defaultLibrary;
    return ChooseLibraryLocation(given);
}

PanelLibrary* CliLibraryAccess::Library()
{
    // Returns null with no retry once an error is recorded or --no-library is set.
    if (library_ || !libraryError_.isEmpty() || !LibraryWanted()) return library_.get();
    const LocationParse location = ChosenLibrary();
    if (!location.location) {
        libraryError_ = location.error;
        return nullptr;
    }
    auto opened = PanelLibrary::Open(*location.location);
    if (!opened.Ok()) {
        libraryError_ = opened.error;
        return nullptr;
    }
    library_ = std::move(*opened.value);
    QTextStream& err = output_.Env().err;
    for (const QString& notice : library_->Notices()) err << "quorvel-cli: " << PrintableText(notice) << '\n';
    err.flush();
    seen_ = std::make_unique<SeenRecorder>(*library_, output_.Env().clock);
    // A panel identified before the library was wanted is recorded now.
    if (sighted_) seen_->Record(*sighted_);
    return library_.get();
}

int CliLibraryAccess::LibraryFailure()
{
    return output_.Fail(ExitCode::BadFile, libraryError_.isEmpty()
                                               ? tr("a biblioteca de centrais está desligada (--no-library)")
                                               : libraryError_);
}

std::optional<int> CliLibraryAccess::CheckLibraryCanKeep()
{
    if (!LibraryWanted()) return std::nullopt;
    PanelLibrary* library = Library();
    // With no library, the stored error becomes a failed result, so both cases report the same
    // way.
    const auto writable = library ? library->CheckWritable() : LibraryResult<Done>{std::nullopt, libraryError_};
    if (writable.Ok()) return std::nullopt;
    return output_.Fail(ExitCode::BadFile, tr("%1; a central não foi lida, nada foi gravado; use --no-library para "
                                              "seguir sem guardar a configuração da central na biblioteca")
                                               .arg(writable.error));
}

std::optional<int> CliLibraryAccess::RefuseLibraryFile(const QString& file)
{
    if (!LibraryWanted()) return std::nullopt;
    // An open library answers with its own location; otherwise the choice is parsed again. An
    // unparsable choice refuses nothing.
    const LocationParse chosen = library_ ? LocationParse{library_->Location(), {}} : ChosenLibrary();
    if (!chosen.location) return std::nullopt;
    const QString refusal = RefuseWritingOverLibrary(*chosen.location, file, PrintableText(file));
    if (refusal.isEmpty()) return std::nullopt;
    return output_.Fail(ExitCode::BadFile, refusal);
}

std::optional<int> CliLibraryAccess::KeepSnapshot(const PanelBackup& backup, SnapshotReason reason, const QString& savedFile)
{
    if (!LibraryWanted()) return std::nullopt;
    PanelLibrary* library = Library();
    const auto stored = library ? library->StoreSnapshot(backup, SnapshotOrigin(reason))
                                : LibraryResult<SnapshotInfo>{std::nullopt, libraryError_};
    if (stored.Ok()) return std::nullopt;
    // When the backup was also saved to a file, the message says the file exists but the library
    // kept no snapshot.
    if (!savedFile.isEmpty()) {
        return output_.Fail(
            ExitCode::BadFile,
            tr("%1 foi salvo, mas a biblioteca não guardou nenhum instantâneo dele: %2")
                .arg(PrintableText(savedFile), stored.error));
    }
    return output_.Fail(ExitCode::BadFile, KeepFailureText(stored.error));
}

QString CliLibraryAccess::KeepFailureText(const QString& error) const
{
    return tr("%1; use --no-library para seguir sem guardar a configuração da central na biblioteca").arg(error);
}

SnapshotMeta CliLibraryAccess::SnapshotOrigin(SnapshotReason reason, const QString& note) const
{
    return MakeSnapshotMeta(QString(), reason, note, output_.Env().clock.Now());
}
