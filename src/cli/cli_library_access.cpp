#include "cli/cli_library_access.h"

#include "cli/cli_output.h"
#include "cli/terminal_text.h"
#include "jobs/seen_recorder.h"
#include "library/panel_library.h"
#include "session/clock.h"

CliLibraryAccess::CliLibraryAccess(CliOutput& output) : output_(output) {}

CliLibraryAccess::~CliLibraryAccess() = default;

bool CliLibraryAccess::LibraryWanted() const { return !output_.IsSet("no-library"); }

void CliLibraryAccess::Sighted(const Identification& panel)
{
    sighted_ = panel;
    if (seen_) seen_->Record(panel);
    else if (LibraryWanted() && libraryError_.isEmpty()) Library();
}

LocationParse CliLibraryAccess::ChosenLibrary() const
{
    const QString given = output_.IsSet("library") ? output_.Value("library") : output_.Env().defaultLibrary;
    return ChooseLibraryLocation(given);
}

PanelLibrary* CliLibraryAccess::Library()
{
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
    const auto writable = library ? library->CheckWritable() : LibraryResult<Done>{std::nullopt, libraryError_};
    if (writable.Ok()) return std::nullopt;
    return output_.Fail(ExitCode::BadFile, tr("%1; a central não foi lida, nada foi gravado; use --no-library para "
                                              "seguir sem guardar a configuração da central na biblioteca")
                                               .arg(writable.error));
}

std::optional<int> CliLibraryAccess::RefuseLibraryFile(const QString& file)
{
    if (!LibraryWanted()) return std::nullopt;
    const LocationParse chosen = library_ ? LocationParse{library_->Location(), {}} : ChosenLibrary();
    if (!chosen.location || !WouldWriteOverLibrary(*chosen.location, file)) return std::nullopt;
    return output_.Fail(ExitCode::BadFile,
                        tr("%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria "
                           "a biblioteca: escolha outro arquivo")
                            .arg(file));
}

std::optional<int> CliLibraryAccess::KeepSnapshot(const PanelBackup& backup, SnapshotReason reason, const QString& savedFile)
{
    if (!LibraryWanted()) return std::nullopt;
    PanelLibrary* library = Library();
    const auto stored = library ? library->StoreSnapshot(backup, SnapshotOrigin(reason))
                                : LibraryResult<SnapshotInfo>{std::nullopt, libraryError_};
    if (stored.Ok()) return std::nullopt;
    if (!savedFile.isEmpty()) {
        return output_.Fail(
            ExitCode::BadFile,
            tr("%1 foi salvo, mas a biblioteca não guardou nenhum instantâneo dele: %2").arg(savedFile, stored.error));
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
