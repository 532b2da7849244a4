/*
 * Keeps the panel library in a SQLite file or a PostgreSQL database through Qt SQL, with one code
 * path for both and the dialect chosen from the location's kind. Open builds the object under a
 * connection name unique to the process, prepares a SQLite file, sets connection options and
 * per-connection settings, switches SQLite to write-ahead mode and checks the schema, in that
 * order. Every later method fetches that named connection with
 * QSqlDatabase::database(connection_). Each write first asks ReadOnlyProblem and then runs inside
 * one Transaction; StoreSnapshot also retries when another writer took its snapshot number.
 * Messages are built by Failure, with Why adding advice to the database's own text.
 */
#include "library/panel_library.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

#include "core/tool_version.h"
#include "library/library_file.h"
#include "library/library_schema.h"
#include "library/library_sql.h"

namespace {

// The context of the texts of this file.
class LibraryText {
    // Gives the free functions and the anonymous namespace a tr() whose context is PanelLibrary,
    // so all texts here share one translation context.
    Q_DECLARE_TR_FUNCTIONS(PanelLibrary)
};

// How often a snapshot is tried again when another writer took its number.
constexpr int kStoreAttempts = 8;
// Used twice: as SQLite's busy timeout when the connection opens, and as the limit on retrying the
// switch to write-ahead mode.
constexpr int kSqliteBusyMs = 5000;

// Atomic so that libraries opened on different threads never get the same connection name;
// fetchAndAddRelaxed returns the old value, so the first name ends in 0.
QAtomicInteger<int> connectionCounter;

// Every stored time is written in this one UTC form with milliseconds, so stored texts of the same
// width sort in the same order as their times; the SQL comparisons and ORDER BY last_seen rely on
// this.
QString TimeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }
// Gives an invalid QDateTime for an empty or unparsable text; callers check isValid where that
// matters.
QDateTime TimeFrom(const QVariant& text) { return QDateTime::fromString(text.toString(), Qt::ISODateWithMs); }

// Any kind other than Sqlite is treated as PostgreSQL.
SqlDialect DialectOf(const LibraryLocation& location)
{
    return location.kind == LibraryLocation::Kind::Sqlite ? SqlDialect::Sqlite : SqlDialect::Postgres;
}

// An empty value makes LibraryResult::Ok() false, so the message alone carries the failure.
template <typename T>
LibraryResult<T> Fail(const QString& message)
{
    return {std::nullopt, message};
}

// The column positions must match kPanelColumns; index 8 is the snapshot count from its subquery.
PanelRecord PanelFrom(const QSqlQuery& query)
{
    PanelRecord panel;
    panel.serial = query.value(0).toUInt();
    panel.model = query.value(1).toInt();
    panel.version = query.value(2).toInt();
    panel.firstSeen = TimeFrom(query.value(3));
    panel.lastSeen = TimeFrom(query.value(4));
    panel.customer = query.value(5).toString();
    panel.address = query.value(6).toString();
    panel.notes = query.value(7).toString();
    panel.snapshots = query.value(8).toInt();
    return panel;
}

// The last column counts the panel's snapshots with a correlated subquery, so each listed panel
// carries its count without a separate query.
const char* const kPanelColumns =
    "p.serial, p.model, p.version, p.first_seen, p.last_seen, p.customer, p.address, p.notes,"
    " (SELECT COUNT(*) FROM snapshots s WHERE s.serial = p.serial)";

// Puts a SQLite library in write-ahead mode (a no-op once it is). A new
// library is switched by the first program to get it alone; programs
// switching the same new file at once can stand in each other's way, and
// SQLite then answers "locked" at once instead of waiting (both waiting
// would wait for ever): the one told so tries again, within the usual bound.
QSqlError UseWriteAheadLog(const QSqlDatabase& db)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Statement wal(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        if (wal.Ok()) return {};
        // Only SQLite's busy code is retried. Any other error, or still being busy after
        // kSqliteBusyMs, ends the loop with that error.
        if (SqlitePrimaryCode(wal.Error()) != kSqliteBusyCode || waited.hasExpired(kSqliteBusyMs)) return wal.Error();
        // A random pause of 5 to 24 ms, because the upper bound is exclusive, keeps two programs
        // from retrying in step.
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(5, 25)));
    }
}

}  // namespace

// A takenBy that is empty or only whitespace falls back to the system user's name; a given name is
// kept trimmed.
SnapshotMeta MakeSnapshotMeta(const QString& takenBy, SnapshotReason reason, const QString& note, const QDateTime& now)
{
    const QString who = takenBy.trimmed();
    return {who.isEmpty() ? SystemUserName() : who, reason, note, QString::fromLatin1(kToolVersion), now};
}

// Counts every UTF-16 unit except a low surrogate that directly follows a high one. For example,
// "a😀" is three units (a, high, low), so the count is 2. A lone surrogate counts as one.
qsizetype CharacterCount(const QString& text)
{
    // Code points: a surrogate pair is one character.
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
    }
    return count;
}

// Checks customer, then address, then notes, and returns only the first field that is too long.
// For example, a 250-character customer gives "...tem 250 caracteres; no máximo 200...".
std::optional<QString> CheckInstallerFields(const InstallerFields& fields)
{
    // pattern: the length as %1, the bound as %2.
    const auto tooLong = [](const QString& pattern, const QString& text, int max) -> std::optional<QString> {
        const qsizetype count = CharacterCount(text);
        if (count <= max) return std::nullopt;
        return pattern.arg(QString::number(count), QString::number(max));
    };
    if (auto problem = tooLong(LibraryText::tr("o cliente tem %1 caracteres; no máximo %2 são guardados"), fields.customer,
                               kMaxCustomerLength)) {
        return problem;
    }
    if (auto problem = tooLong(LibraryText::tr("o endereço tem %1 caracteres; no máximo %2 são guardados"), fields.address,
                               kMaxAddressLength)) {
        return problem;
    }
    return tooLong(LibraryText::tr("as observações têm %1 caracteres; no máximo %2 são guardados"), fields.notes, kMaxNotesLength);
}

QString SystemUserName()
{
    // USER is tried first and USERNAME is the fallback, so either one set is enough.
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
#ifdef Q_OS_UNIX
    // A service or a container may set neither; the account still has a name.
    if (user.isEmpty()) {
        // Looks up the effective user's account and guards against both a missing entry and a null
        // name.
        if (const passwd* account = ::getpwuid(::geteuid()); account != nullptr && account->pw_name != nullptr) {
            user = QString::fromLocal8Bit(account->pw_name);
        }
    }
#endif
    // None found: left empty rather than a word of no language that reads
    // as somebody's name.
    return user.trimmed();
}

// Makes no connection; Open adds and opens it under this name.
PanelLibrary::PanelLibrary(LibraryLocation location, QString connection)
    : location_(std::move(location)), connection_(std::move(connection))
{
}

// The inner block ends the local QSqlDatabase handle before removeDatabase, because Qt removes a
// connection cleanly only when no handle to it is still alive.
PanelLibrary::~PanelLibrary()
{
    {
        // open=false fetches the handle without trying to open it, so a connection that never
        // opened is not opened just to be closed.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Builds "what (biblioteca location): words", the shape of every failure message in this class.
QString PanelLibrary::Failure(const QString& what, const QString& databaseWords) const
{
    return LibraryText::tr("%1 (biblioteca %2): %3").arg(what, location_.text, databaseWords);
}

// For SQLite, Advice gets the folder holding the file so it can point at it; PostgreSQL gets an
// empty folder.
QString PanelLibrary::Why(const QSqlError& error) const
{
    const bool sqlite = location_.kind == LibraryLocation::Kind::Sqlite;
    return error.text().trimmed() + QStringLiteral("; ") +
           Advice(error, DialectOf(location_), sqlite ? QFileInfo(location_.sqlitePath).absolutePath() : QString());
}

// readOnly_ is set only by Open from the SQLite file check, so a PostgreSQL library is never
// refused here; the server's rights decide instead.
std::optional<QString> PanelLibrary::ReadOnlyProblem(const QString& what) const
{
    if (readOnly_.isEmpty()) return std::nullopt;
    return Failure(what, readOnly_);
}

// On any early return, the unique_ptr destroys the library, and its destructor removes the
// connection already added under its name.
LibraryResult<std::unique_ptr<PanelLibrary>> PanelLibrary::Open(const LibraryLocation& location)
{
    using Result = LibraryResult<std::unique_ptr<PanelLibrary>>;
    const SqlDialect dialect = DialectOf(location);
    // A fresh name per call lets several libraries stay open side by side in Qt's connection
    // registry.
    const QString connection = QStringLiteral("quorvel-library-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<PanelLibrary> library(new PanelLibrary(location, connection));

    SqliteLibraryFile file;
    if (dialect == SqlDialect::Sqlite) {
        file = PrepareSqliteLibraryFile(location.sqlitePath);
        // A file problem is returned before any connection is added.
        if (!file.problem.isEmpty()) return Result{{}, file.problem};
        library->readOnly_ = file.readOnly;
        library->notices_ = file.notices;
    }
    QSqlDatabase db = AddLibraryConnection(location, connection);
    // An invalid handle is reported as the missing SQL driver, naming the package for the dialect.
    if (!db.isValid()) {
        return Result{{}, LibraryText::tr("esta instalação não tem o driver de banco %1; instale o pacote %2")
                              .arg(dialect == SqlDialect::Sqlite ? "SQLite" : "PostgreSQL",
                                   dialect == SqlDialect::Sqlite ? "libqt6sql6-sqlite" : "libqt6sql6-psql")};
    }
    if (dialect == SqlDialect::Sqlite) {
        // Two instances writing at once wait for each other, within bounds.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyMs);
        // Read without writing anything, not even the journals beside it.
        if (!file.readOnly.isEmpty()) {
            // QSQLITE_OPEN_URI makes the driver read the name as a URI, so the parameters in the
            // name that SqliteReadOnlyName builds take effect together with read-only opening.
            db.setDatabaseName(SqliteReadOnlyName(location.sqlitePath, file.immutable));
            options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        }
        // Options only apply when set before open(), so this comes first.
        db.setConnectOptions(options);
    }
    // A SQLite failure gets Why's advice. A PostgreSQL failure gets only the server's text plus
    // hints about the URL, the server and ~/.pgpass.
    if (!db.open()) {
        const QSqlError error = db.lastError();
        return Result{{}, dialect == SqlDialect::Sqlite
                              ? LibraryText::tr("não é possível abrir a biblioteca %1: %2").arg(location.text, library->Why(error))
                              : LibraryText::tr("não é possível chegar à biblioteca da equipe %1: %2; verifique a "
                                                "URL, se o servidor está no ar e a sua senha em ~/.pgpass")
                                    .arg(location.text, error.databaseText().trimmed())};
    }
    // SQLite: readers do not wait for a writer, and a crash loses no
    // committed snapshot. PostgreSQL: the server's notices (a rollback with
    // nothing to roll back) would reach standard error through the driver;
    // the library reports its failures itself.
    QStringList settings;
    if (dialect == SqlDialect::Postgres) settings << QStringLiteral("SET client_min_messages TO error");
    if (dialect == SqlDialect::Sqlite) settings << QStringLiteral("PRAGMA foreign_keys=ON") << QStringLiteral("PRAGMA synchronous=FULL");
    for (const QString& setting : settings) {
        if (Statement statement(db, setting); !statement.Ok()) {
            return Result{{}, LibraryText::tr("não é possível abrir a biblioteca %1: %2").arg(location.text, library->Why(statement.Error()))};
        }
    }
    // The mode is kept in the file: set once, when it is new or older.
    if (dialect == SqlDialect::Sqlite && file.readOnly.isEmpty() && !file.writeAheadLog) {
        if (const QSqlError error = UseWriteAheadLog(db); error.type() != QSqlError::NoError) {
            return Result{{}, LibraryText::tr("não é possível abrir a biblioteca %1: %2").arg(location.text, library->Why(error))};
        }
    }
    // The read-only flag tells PrepareSchema not to create or change anything in a library opened
    // only to be read.
    const SchemaTarget target{dialect, location.text,
                              dialect == SqlDialect::Sqlite ? QFileInfo(location.sqlitePath).absolutePath() : QString(),
                              !file.readOnly.isEmpty()};
    // PrepareSchema returns a complete message, so it is passed on without Failure.
    if (const QString problem = PrepareSchema(db, target); !problem.isEmpty()) return Result{{}, problem};
    return Result{std::move(library), {}};
}

namespace {

enum class Sighting { Real, Imported };

// The panel as met at that time. A real sighting makes its record or brings
// it up to date (never back in time); an imported backup makes it when absent
// and otherwise only moves its first sighting back.
Statement& UpsertPanel(Transaction& transaction, const Identification& panel, const QDateTime& when, Sighting sighting)
{
    // For a real sighting, model and version change only when the new time is not older than the
    // stored last_seen; first_seen takes the earlier time and last_seen the later. For example,
    // with a stored last_seen of 10:00, a sighting at 09:00 keeps model, version and last_seen and
    // only moves first_seen back if it is earlier. An import changes first_seen alone.
    const QString update =
        sighting == Sighting::Real
            ? QStringLiteral("model = CASE WHEN excluded.last_seen >= panels.last_seen THEN excluded.model ELSE panels.model END,"
                             " version = CASE WHEN excluded.last_seen >= panels.last_seen THEN excluded.version ELSE panels.version END,"
                             " first_seen = CASE WHEN excluded.first_seen < panels.first_seen THEN excluded.first_seen ELSE panels.first_seen END,"
                             " last_seen = CASE WHEN excluded.last_seen > panels.last_seen THEN excluded.last_seen ELSE panels.last_seen END")
            : QStringLiteral("first_seen = CASE WHEN excluded.first_seen < panels.first_seen THEN excluded.first_seen ELSE panels.first_seen END");
    // A new row gets the same time as both first and last sighting.
    const QString time = TimeText(when);
    // search_text is built without customer or address and appears only in the insert, so a
    // conflict leaves the stored search text, which includes the installer fields, as it was. The
    // returned Statement belongs to the transaction.
    return transaction.Run(QStringLiteral("INSERT INTO panels (serial, model, version, first_seen, last_seen, search_text)"
                                          " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (serial) DO UPDATE SET %1")
                               .arg(update),
                           {static_cast<qint64>(panel.serial), panel.model, panel.version, time, time,
                            PanelSearchText(panel.serial, QString(), QString())});
}

// Why a snapshot's time or texts cannot be kept, or nothing.
std::optional<QString> SnapshotProblem(const PanelBackup& backup, const SnapshotMeta& meta, const QDateTime& now)
{
    // Checks run in this order: time missing or too early, time too far ahead, length of takenBy,
    // length of the note.
    const QDateTime takenTime = TakenTime(backup);
    const QString taken = TimeText(takenTime);
    if (!takenTime.isValid() || takenTime < EarliestSnapshotTime()) {
        return LibraryText::tr("a sua hora (%1) é anterior a %2: verifique a hora da cópia (\"taken\") e o relógio "
                               "do computador que a fez")
            .arg(takenTime.isValid() ? taken : QStringLiteral("none"), TimeText(EarliestSnapshotTime()));
    }
    // Strictly later is refused, so a time exactly one day past now is accepted.
    if (takenTime > now.addDays(1)) {
        return LibraryText::tr("a sua hora (%1) está mais de um dia à frente do relógio deste computador (%2): "
                               "verifique a hora da cópia (\"taken\") e os relógios dos dois computadores")
            .arg(taken, TimeText(now));
    }
    // The name of who took the snapshot is held to the customer bound, and the note below to the
    // notes bound.
    if (const qsizetype count = CharacterCount(meta.takenBy); count > kMaxCustomerLength) {
        return LibraryText::tr("o nome de quem a fez tem %1 caracteres; no máximo %2 são guardados")
            .arg(QString::number(count), QString::number(kMaxCustomerLength));
    }
    if (const qsizetype count = CharacterCount(meta.note); count > kMaxNotesLength) {
        return LibraryText::tr("a sua observação tem %1 caracteres; no máximo %2 são guardados")
            .arg(QString::number(count), QString::number(kMaxNotesLength));
    }
    return std::nullopt;
}

}  // namespace

// Given in UTC, so comparing it with converted times does not depend on this computer's time zone.
QDateTime EarliestSnapshotTime() { return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC); }

LibraryResult<Done> PanelLibrary::RecordSeen(const Identification& panel, const QDateTime& when)
{
    const QString what = LibraryText::tr("não é possível registrar a central %1").arg(panel.serial);
    if (const auto problem = ReadOnlyProblem(what)) return Fail<Done>(*problem);
    Transaction transaction(QSqlDatabase::database(connection_), DialectOf(location_));
    // Any failure to begin, upsert or commit is reported with the transaction's error text.
    if (!transaction.Began() || !UpsertPanel(transaction, panel, when, Sighting::Real).Ok() || !transaction.Commit()) {
        return Fail<Done>(Failure(what, Why(transaction.Error())));
    }
    return {Done{}, {}};
}

// A read only, so a read-only library is not refused here; an unknown serial gives Ok with an
// empty optional.
LibraryResult<std::optional<PanelLibrary::SightingRecord>> PanelLibrary::LastSighting(quint32 serial)
{
    using Result = LibraryResult<std::optional<SightingRecord>>;
    Statement select(QSqlDatabase::database(connection_),
                     QStringLiteral("SELECT model, version, last_seen FROM panels WHERE serial = ?"),
                     {static_cast<qint64>(serial)});
    if (!select.Ok()) {
        return Fail<std::optional<SightingRecord>>(
            Failure(LibraryText::tr("não é possível ler a central %1").arg(serial), select.Error().text()));
    }
    if (!select.Query().next()) return Result{std::optional<SightingRecord>{}, {}};
    const QSqlQuery& query = select.Query();
    // Model and version are narrowed to bytes to fit Identification.
    SightingRecord last{{static_cast<std::uint8_t>(query.value(0).toInt()), static_cast<std::uint8_t>(query.value(1).toInt()), serial},
                  TimeFrom(query.value(2))};
    return Result{std::optional<SightingRecord>(std::move(last)), {}};
}

LibraryResult<SnapshotInfo> PanelLibrary::StoreSnapshot(const PanelBackup& backup, const SnapshotMeta& meta)
{
    const QString what = LibraryText::tr("o snapshot da central %1 não foi guardado").arg(backup.panel.serial);
    // A caller's now is converted to UTC; without one the current UTC time is used.
    const QDateTime now = meta.now.isValid() ? meta.now.toUTC() : QDateTime::currentDateTimeUtc();
    // The backup's own problems are reported before a read-only refusal, so a bad backup is named
    // even in a library that cannot be written.
    if (const auto problem = SnapshotProblem(backup, meta, now)) return Fail<SnapshotInfo>(what + QStringLiteral(": ") + *problem);
    if (const auto problem = ReadOnlyProblem(what)) return Fail<SnapshotInfo>(*problem);
    const SqlDialect dialect = DialectOf(location_);
    QSqlDatabase db = QSqlDatabase::database(connection_);
    // Serialized once, outside the retry loop, since the content is the same for every attempt.
    const QByteArray content = BackupToJson(backup, BackupStyle::Compact);
    // number is 0 here and is filled from the database on each attempt.
    SnapshotInfo info{backup.panel.serial, 0,           TakenTime(backup),           meta.toolVersion,  backup.panel.model,
                      backup.panel.version, meta.takenBy, meta.reason, meta.note, backup.rf.has_value()};
    const bool imported = meta.reason == SnapshotReason::Imported;
    // An imported backup that says it was taken ahead of the clock makes a
    // record no later than now, so that the panel's next real sighting is newer.
    const QDateTime seen = imported ? std::min(TakenTime(backup), now) : TakenTime(backup);
    QSqlError error;
    for (int attempt = 0; attempt < kStoreAttempts; ++attempt) {
        // A lost connection is not tried again within this store: what the
        // server held of it was rolled back, and the caller is told.
        if (!db.isOpen()) break;
        // Each attempt uses a new transaction, so a failed attempt's work is not carried into the
        // next one.
        Transaction transaction(db, dialect);
        if (transaction.Began() &&
            UpsertPanel(transaction, backup.panel, seen, imported ? Sighting::Imported : Sighting::Real).Ok()) {
            // COALESCE makes a panel's first snapshot number 1. Two writers may both read 3 and
            // pick 4; the second insert then fails with the number taken, and the loop tries
            // again.
            Statement& next =
                transaction.Run(QStringLiteral("SELECT COALESCE(MAX(number), 0) + 1 FROM snapshots WHERE serial = ?"),
                                {static_cast<qint64>(backup.panel.serial)});
            if (next.Ok() && next.Query().next()) {
                info.number = next.Query().value(0).toInt();
                // Frees the read's result on the shared connection before the insert runs on it.
                next.Query().finish();
                // The insert's outcome is not taken from its Statement; it is read through
                // transaction.Error() on the next step.
                transaction.Run(QStringLiteral("INSERT INTO snapshots (serial, number, taken, tool_version, panel_model,"
                                               " panel_version, taken_by, reason, note, has_rf, content)"
                                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                {static_cast<qint64>(info.serial), info.number, TimeText(info.taken), info.toolVersion,
                                 info.panelModel, info.panelVersion, info.takenBy, SnapshotReasonCode(info.reason), info.note,
                                 info.hasRf ? 1 : 0, content});
                if (transaction.Error().type() == QSqlError::NoError && transaction.Commit()) return {info, {}};
            }
        }
        // Kept for the messages after the loop. If all eight attempts find the number taken, the
        // last such error is reported.
        error = transaction.Error();
        // A writer that took the same number first makes the insert fail; the
        // next attempt takes the number after it. Nothing else is tried again:
        // a refusal (rights, a full disk) would only be said eight times.
        if (!IsNumberTaken(error, dialect)) break;
    }
    // A closed connection gets its own message asking to check the network and save again, instead
    // of Why's advice.
    if (!db.isOpen()) {
        return Fail<SnapshotInfo>(Failure(what, LibraryText::tr("a conexão com a biblioteca caiu (%1); não é "
                                                                "possível chegar ao servidor da biblioteca da "
                                                                "equipe: verifique a rede e salve de novo")
                                                    .arg(error.text().trimmed())));
    }
    return Fail<SnapshotInfo>(Failure(what, Why(error)));
}

LibraryResult<std::vector<PanelRecord>> PanelLibrary::Panels(const QString& search)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QString sql = QStringLiteral("SELECT %1 FROM panels p").arg(QLatin1String(kPanelColumns));
    QVariantList values;
    if (!search.trimmed().isEmpty()) {
        // The search text is matched as it is: % and _ mean themselves.
        QString pattern = search.trimmed().toCaseFolded();
        // Backslash is doubled first so the escapes added next are not escaped again. For example,
        // "50%_a" becomes "50\%\_a", then "%50\%\_a%".
        pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        sql += QStringLiteral(" WHERE p.search_text LIKE ? ESCAPE '\\'");
        values << QStringLiteral("%%1%").arg(pattern);
    }
    // serial breaks ties between equal last_seen times, so the order stays the same from call to
    // call.
    sql += QStringLiteral(" ORDER BY p.last_seen DESC, p.serial");
    Statement select(db, sql, values);
    if (!select.Ok()) {
        return Fail<std::vector<PanelRecord>>(Failure(LibraryText::tr("não é possível listar as centrais"), select.Error().text()));
    }
    std::vector<PanelRecord> panels;
    while (select.Query().next()) panels.push_back(PanelFrom(select.Query()));
    return {std::move(panels), {}};
}

LibraryResult<std::optional<PanelRecord>> PanelLibrary::Panel(quint32 serial)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    Statement select(db, QStringLiteral("SELECT %1 FROM panels p WHERE p.serial = ?").arg(QLatin1String(kPanelColumns)),
                     {static_cast<qint64>(serial)});
    if (!select.Ok()) {
        return Fail<std::optional<PanelRecord>>(
            Failure(LibraryText::tr("não é possível ler a central %1").arg(serial), select.Error().text()));
    }
    // An unknown serial is Ok with an empty optional, not an error.
    if (!select.Query().next()) return {std::optional<PanelRecord>{}, {}};
    return {PanelFrom(select.Query()), {}};
}

LibraryResult<Done> PanelLibrary::CheckWritable()
{
    const QString what = LibraryText::tr("a biblioteca não pode guardar um snapshot");
    if (const auto problem = ReadOnlyProblem(what)) return Fail<Done>(*problem);
    const SqlDialect dialect = DialectOf(location_);
    QSqlDatabase db = QSqlDatabase::database(connection_);
    if (dialect == SqlDialect::Sqlite) {
        // Taking the write lock is what a store does first; nothing is written.
        const Transaction transaction(db, dialect);
        if (!transaction.Began()) return Fail<Done>(Failure(what, Why(transaction.Error())));
        return {Done{}, {}};
    }
    // The three rights a store needs, asked in one row; any one missing makes the value false.
    Statement rights(db, QStringLiteral("SELECT has_table_privilege('snapshots', 'INSERT')"
                                        " AND has_table_privilege('panels', 'INSERT')"
                                        " AND has_table_privilege('panels', 'UPDATE')"));
    if (!rights.Ok() || !rights.Query().next()) return Fail<Done>(Failure(what, Why(rights.Error())));
    if (!rights.Query().value(0).toBool()) {
        return Fail<Done>(Failure(what, LibraryText::tr("o seu usuário do banco não tem permissão para adicionar "
                                                        "snapshots; fale com o administrador da biblioteca")));
    }
    return {Done{}, {}};
}

LibraryResult<Done> PanelLibrary::SetInstallerFields(quint32 serial, const InstallerFields& fields)
{
    // The length check comes before the read-only check, so a field that is too long is named
    // first.
    if (const auto problem = CheckInstallerFields(fields)) {
        return Fail<Done>(LibraryText::tr("os campos da central %1 não foram salvos: %2").arg(serial).arg(*problem));
    }
    const QString what = LibraryText::tr("não é possível salvar os campos da central %1").arg(serial);
    if (const auto problem = ReadOnlyProblem(what)) return Fail<Done>(*problem);
    QSqlDatabase db = QSqlDatabase::database(connection_);
    // search_text is rebuilt together with the fields, so Panels finds the panel by its new
    // customer or address.
    Statement update(db,
                     QStringLiteral("UPDATE panels SET customer = ?, address = ?, notes = ?, search_text = ? WHERE serial = ?"),
                     {fields.customer, fields.address, fields.notes, PanelSearchText(serial, fields.customer, fields.address),
                      static_cast<qint64>(serial)});
    if (!update.Ok()) return Fail<Done>(Failure(what, Why(update.Error())));
    // No row matched the serial, so the panel has to be recorded first, by a sighting or a
    // snapshot.
    if (update.Query().numRowsAffected() == 0) {
        return Fail<Done>(LibraryText::tr("a central %1 não está na biblioteca %2").arg(serial).arg(location_.text));
    }
    return {Done{}, {}};
}

LibraryResult<std::vector<SnapshotInfo>> PanelLibrary::History(quint32 serial)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    Statement select(db,
                     QStringLiteral("SELECT number, taken, tool_version, panel_model, panel_version, taken_by, reason, note,"
                                    " has_rf FROM snapshots WHERE serial = ? ORDER BY number"),
                     {static_cast<qint64>(serial)});
    if (!select.Ok()) {
        return Fail<std::vector<SnapshotInfo>>(
            Failure(LibraryText::tr("não é possível ler o histórico da central %1").arg(serial), select.Error().text()));
    }
    std::vector<SnapshotInfo> history;
    QSqlQuery& query = select.Query();
    while (query.next()) {
        // The reason text is decoded by SnapshotReasonOf, and has_rf is stored as an integer, with
        // any non-zero value meaning true.
        history.push_back({serial, query.value(0).toInt(), TimeFrom(query.value(1)), query.value(2).toString(),
                           query.value(3).toInt(), query.value(4).toInt(), query.value(5).toString(),
                           SnapshotReasonOf(query.value(6).toString()), query.value(7).toString(),
                           query.value(8).toInt() != 0});
    }
    return {std::move(history), {}};
}

LibraryResult<PanelBackup> PanelLibrary::Snapshot(quint32 serial, int number)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    // A number of 0 or less selects the highest number, which is the latest snapshot; a positive
    // number must match exactly.
    Statement select(db,
                     number > 0 ? QStringLiteral("SELECT number, content, taken FROM snapshots WHERE serial = ? AND number = ?")
                                : QStringLiteral("SELECT number, content, taken FROM snapshots WHERE serial = ?"
                                                 " ORDER BY number DESC LIMIT 1"),
                     number > 0 ? QVariantList{static_cast<qint64>(serial), number}
                                : QVariantList{static_cast<qint64>(serial)});
    // For example, 1234@3 for number 3, or just 1234 for the latest.
    const QString name = number > 0 ? QStringLiteral("%1@%2").arg(serial).arg(number) : QString::number(serial);
    if (!select.Ok()) {
        return Fail<PanelBackup>(Failure(LibraryText::tr("não é possível ler o snapshot %1").arg(name), select.Error().text()));
    }
    if (!select.Query().next()) {
        // Unlike Panel, a missing snapshot is an error, because a backup must be returned.
        return Fail<PanelBackup>(LibraryText::tr("a biblioteca %1 não tem o snapshot %2").arg(location_.text, name));
    }
    BackupParse parse = BackupFromJson(select.Query().value(1).toByteArray());
    if (!parse.backup) {
        // The number comes from the row read, so the latest snapshot's damage is reported with its
        // real number.
        return Fail<PanelBackup>(LibraryText::tr("o snapshot %1@%2 na biblioteca %3 está danificado: %4")
                                     .arg(serial)
                                     .arg(select.Query().value(0).toInt())
                                     .arg(location_.text, parse.error));
    }
    // The stored time is in UTC; the content's own may have no zone (kept
    // by an older version), which would read as this computer's time.
    const QDateTime taken = TimeFrom(select.Query().value(2));
    // The stored time replaces the content's own only when it parses; otherwise the content's time
    // is kept.
    if (taken.isValid()) parse.backup->takenMs = TakenMs(taken);
    return {std::move(*parse.backup), {}};
}
