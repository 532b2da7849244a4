#include "library/library_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/safe_file.h"

namespace {

// The context of the texts of this file.
class FileText {
    Q_DECLARE_TR_FUNCTIONS(LibraryFile)
};

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// The files SQLite keeps beside a library: its write-ahead log, the memory
// it shares between programs, and the journal of a library not yet in WAL mode.
const char* const kJournals[] = {"-wal", "-shm", "-journal"};

QString SystemWords(int error) { return QString::fromStdString(SystemErrorText(error)); }
QByteArray Native(const QString& path) { return QFile::encodeName(path); }
QString ModeText(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

QString UserName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[2048];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return FileText::tr("usuário de número %1").arg(uid);
}

// Makes the folder, and those above it that are missing, private to this
// user; a folder another program made meanwhile counts as made. A folder
// that was there is left as it is, but a folder others may change is told:
// they could move the library away or put another in its place.
QString MakeFolder(const QString& folder, QStringList& notices)
{
    QStringList missing;
    QString at = folder;
    struct stat info {};
    while (::stat(Native(at).constData(), &info) != 0) {
        if (errno != ENOENT) {
            return FileText::tr("não é possível chegar à pasta %1 da biblioteca: %2").arg(at, SystemWords(errno));
        }
        missing.prepend(at);
        at = QFileInfo(at).path();
    }
    if (!S_ISDIR(info.st_mode)) {
        return FileText::tr("não é possível criar a pasta da biblioteca: %1 não é uma pasta").arg(at);
    }
    if (missing.isEmpty()) {
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0) {
            notices << FileText::tr("a pasta %1 da biblioteca pode ser alterada por outros usuários (modo %2): eles "
                                    "poderiam tirar a biblioteca do lugar; deixe-a só sua (chmod 700)")
                           .arg(folder, ModeText(info.st_mode));
        }
        return {};
    }
    for (const QString& one : missing) {
        if (::mkdir(Native(one).constData(), S_IRWXU) == 0) {
            // The umask may have taken some of the owner's rights.
            ::chmod(Native(one).constData(), S_IRWXU);
        } else if (errno != EEXIST) {
            return FileText::tr("não é possível criar a pasta %1 para a biblioteca: %2").arg(one, SystemWords(errno));
        }
    }
    return {};
}

enum class LibraryPart { Library, Journal };

// A file of this user's own that others may read or write is made private.
// Empty when it was done or not needed, else why not.
QString MakePrivate(const QString& path, mode_t& mode, LibraryPart part, QStringList& notices)
{
    if ((mode & kOthers) == 0) return {};
    const mode_t wanted = mode & kPrivate;
    const bool library = part == LibraryPart::Library;
    if (::chmod(Native(path).constData(), wanted) != 0) {
        return (library ? FileText::tr("a biblioteca %1 pode ser lida por outros usuários (modo %2) e não pôde ficar "
                                       "privada: %3; ela não foi usada")
                        : FileText::tr("o diário da biblioteca %1 pode ser lido por outros usuários (modo %2) e não "
                                       "pôde ficar privado: %3; ele não foi usado"))
            .arg(path, ModeText(mode), SystemWords(errno));
    }
    notices << (library ? FileText::tr("a biblioteca %1 podia ser lida ou gravada por outros usuários (modo %2); "
                                       "agora ela é só sua (modo %3)")
                        : FileText::tr("o diário da biblioteca %1 podia ser lido ou gravado por outros usuários "
                                       "(modo %2); agora ele é só seu (modo %3)"))
                   .arg(path, ModeText(mode), ModeText(wanted));
    mode = wanted;
    return {};
}

// Reads the file's header: why it is no SQLite database, and whether it is
// already in write-ahead mode (bytes 18 and 19, its read and write versions,
// are 2 then), so that opening it need not switch it again.
QString SqliteHeaderProblem(const QString& path, bool& writeAheadLog)
{
    OpenedFile opened = OpenRegularFileForReading(path.toStdString(), UINT64_MAX);
    if (!opened.file) {
        return FileText::tr("não é possível abrir a biblioteca %1: %2").arg(path, QString::fromStdString(opened.error));
    }
    // Empty: a new library, perhaps just made by another program.
    if (opened.size == 0) return {};
    constexpr std::size_t kMagic = 16;
    unsigned char header[20] = {};
    const std::size_t wanted = std::min<std::uint64_t>(opened.size, sizeof header);
    if (opened.size < kMagic || std::fread(header, 1, wanted, opened.file.get()) != wanted ||
        std::memcmp(header, "SQLite format 3\0", kMagic) != 0) {
        return FileText::tr("a biblioteca %1 está danificada ou não é uma biblioteca; ela não foi alterada: tire-a "
                            "do lugar e restaure-a de uma cópia, ou escolha outra biblioteca")
            .arg(path);
    }
    writeAheadLog = wanted == sizeof header && header[18] == 2 && header[19] == 2;
    return {};
}

}  // namespace

SqliteLibraryFile PrepareSqliteLibraryFile(const QString& path)
{
    SqliteLibraryFile file;
    const QString folder = QFileInfo(path).absolutePath();
    if (QString problem = MakeFolder(folder, file.notices); !problem.isEmpty()) {
        file.problem = problem;
        return file;
    }
    const QByteArray name = Native(path);
    const int made = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivate);
    if (made >= 0) {
        ::fchmod(made, kPrivate);  // whatever the umask left
        ::close(made);
        return file;
    }
    if (errno != EEXIST) {
        file.problem = FileText::tr("não é possível criar a biblioteca %1: %2").arg(path, SystemWords(errno));
        return file;
    }

    // There already: made before, made by another program a moment ago, or put there.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        file.problem = FileText::tr("não é possível abrir a biblioteca %1: %2").arg(path, SystemWords(errno));
        return file;
    }
    const uid_t me = ::geteuid();
    if (S_ISREG(info.st_mode) && info.st_uid != me) {
        file.problem = FileText::tr("a biblioteca %1 pertence a outro usuário (%2); ela não foi usada, para que nada "
                                    "seu vá para um arquivo que outra pessoa controla: escolha uma biblioteca sua")
                           .arg(path, UserName(info.st_uid));
        return file;
    }
    if (file.problem = SqliteHeaderProblem(path, file.writeAheadLog); !file.problem.isEmpty()) return file;
    mode_t mode = info.st_mode & 07777;
    if (file.problem = MakePrivate(path, mode, LibraryPart::Library, file.notices); !file.problem.isEmpty()) {
        return file;
    }

    const bool writable = ::access(name.constData(), W_OK) == 0;
    const int whyNot = errno;
    const bool folderWritable = ::access(Native(folder).constData(), W_OK | X_OK) == 0;
    bool logWithContent = false;
    for (const char* suffix : kJournals) {
        const QString journal = path + QLatin1String(suffix);
        struct stat journalInfo {};
        if (::lstat(Native(journal).constData(), &journalInfo) != 0) {
            if (errno == ENOENT) continue;
            file.problem = FileText::tr("não é possível verificar %1 ao lado da biblioteca: %2").arg(journal, SystemWords(errno));
            return file;
        }
        if (!S_ISREG(journalInfo.st_mode) || journalInfo.st_uid != me) {
            file.problem = FileText::tr("o arquivo %1 ao lado da biblioteca não é seu (ou não é um arquivo comum), e "
                                        "o SQLite o leria como parte da biblioteca; a biblioteca não foi usada: "
                                        "descubra quem o criou antes de tirá-lo do lugar")
                               .arg(journal);
            return file;
        }
        if (QLatin1String(suffix) == QLatin1String("-wal") && journalInfo.st_size > 0) logWithContent = true;
        mode_t journalMode = journalInfo.st_mode & 07777;
        file.problem = MakePrivate(journal, journalMode, LibraryPart::Journal, file.notices);
        if (!file.problem.isEmpty()) return file;
        // Left read-only by a read-only spell: writable again with the library.
        if (writable && (journalMode & kPrivate) != kPrivate && ::chmod(Native(journal).constData(), kPrivate) != 0) {
            file.problem = FileText::tr("o diário da biblioteca %1 é somente leitura (modo %2) e não pôde voltar a "
                                        "ser gravável: %3")
                               .arg(journal, ModeText(journalMode), SystemWords(errno));
            return file;
        }
    }

    if (!writable) {
        file.readOnly = whyNot == EROFS
                            ? FileText::tr("o disco da biblioteca %1 é somente leitura").arg(path)
                            : FileText::tr("o arquivo da biblioteca %1 é somente leitura (modo %2): torne-o gravável "
                                           "(chmod u+w) para guardar snapshots nele")
                                  .arg(path, ModeText(mode));
    } else if (!folderWritable) {
        file.readOnly = FileText::tr("a pasta %1 da biblioteca não pode ser gravada, e a biblioteca guarda o seu "
                                     "diário nela: torne-a gravável para guardar snapshots na biblioteca")
                            .arg(folder);
    }
    // With no log to read and none that could be made, nothing else writes
    // the library either: it is read as a fixed file.
    file.immutable = !file.readOnly.isEmpty() && !folderWritable && !logWithContent;
    return file;
}

QString SqliteReadOnlyName(const QString& path, bool immutable)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(immutable ? QStringLiteral("immutable=1") : QStringLiteral("mode=ro"));
    return url.toString(QUrl::FullyEncoded);
}
