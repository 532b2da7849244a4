/*
 * Runs SQL as one transaction and turns SQLite and PostgreSQL errors into advice for the user. A
 * Transaction begins when it is constructed, keeps every statement it runs alive until it ends,
 * and remembers the first failure. Its destructor rolls back unless Commit succeeded. Advice and
 * IsNumberTaken read the driver's native error code, which is SQLite's numeric result code or
 * PostgreSQL's SQLSTATE.
 */
#include "library/library_sql.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStorageInfo>

namespace {

// The context of the texts of this file.
class SqlText {
    Q_DECLARE_TR_FUNCTIONS(LibrarySql)
};

// Below this much free space, a failing SQLite write is a full disk: its
// shared-memory file and its journal need room before anything is stored,
// and SQLite reports a failure to grow them as a plain I/O error.
constexpr qint64 kFullDiskBytes = 1 << 20;

// SQLite primary result codes, compared with what SqlitePrimaryCode returns.
enum SqliteCode { kBusy = kSqliteBusyCode, kLocked = 6, kReadOnly = 8, kIoError = 10, kCorrupt = 11, kFull = 13, kNotADatabase = 26 };

}  // namespace

Transaction::Transaction(const QSqlDatabase& db, SqlDialect dialect) : db_(db)
{
    QSqlQuery begin(db_);
    // On SQLite, IMMEDIATE takes the write lock at once, so a competing writer fails here and not
    // partway through the steps.
    open_ = begin.exec(dialect == SqlDialect::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    if (!open_) error_ = begin.lastError();
}

Transaction::~Transaction()
{
    // Undoes any transaction that was not committed, including one whose Commit failed, and only
    // then drops its statements.
    if (open_) QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    statements_.clear();
}

Statement& Transaction::Run(const QString& sql, const QVariantList& values)
{
    // Each statement is held through a unique_ptr, so the returned reference stays valid as the
    // vector grows and can later be passed to Again.
    statements_.push_back(std::make_unique<Statement>(db_, sql, values));
    Statement& statement = *statements_.back();
    // Only the first failure is kept, so Error names the statement that broke the transaction.
    if (!statement.Ok() && error_.type() == QSqlError::NoError) error_ = statement.Error();
    return statement;
}

bool Transaction::Again(Statement& statement, const QVariantList& values)
{
    if (statement.Again(values)) return true;
    if (error_.type() == QSqlError::NoError) error_ = statement.Error();
    return false;
}

bool Transaction::Commit()
{
    QSqlQuery commit(db_);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        error_ = commit.lastError();
        return false;  // rolled back by the destructor
    }
    open_ = false;
    return true;
}

// Extended codes keep the primary code in their low byte. For example, 2067 is 0x813, and 0x813 &
// 0xFF is 0x13, which is 19, the constraint code.
int SqlitePrimaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xFF; }

bool IsNumberTaken(const QSqlError& error, SqlDialect dialect)
{
    const QString code = error.nativeErrorCode();
    // SQLITE_CONSTRAINT_PRIMARYKEY and _UNIQUE; PostgreSQL's unique_violation.
    return dialect == SqlDialect::Sqlite ? code == "1555" || code == "2067" : code == "23505";
}

QString Advice(const QSqlError& error, SqlDialect dialect, const QString& folder)
{
    const QString code = error.nativeErrorCode();
    if (dialect == SqlDialect::Sqlite) {
        const int primary = SqlitePrimaryCode(error);
        if (primary == kFull) return SqlText::tr("o disco está cheio; libere espaço e tente de novo");
        // Checked before the plain I/O advice below, because a full disk can show up as an I/O
        // error. An empty folder skips this check.
        if (primary == kIoError && !folder.isEmpty()) {
            const QStorageInfo disk(folder);
            if (disk.isValid() && disk.bytesAvailable() < kFullDiskBytes) {
                return SqlText::tr("o disco da biblioteca está cheio (%1 livres); libere espaço e tente de novo")
                    .arg(QLocale::c().formattedDataSize(disk.bytesAvailable()));
            }
        }
        if (primary == kBusy || primary == kLocked) {
            return SqlText::tr("outro programa está gravando na biblioteca; tente de novo");
        }
        if (primary == kReadOnly) {
            return SqlText::tr("o arquivo da biblioteca não pode ser gravado; verifique as suas permissões");
        }
        if (primary == kCorrupt || primary == kNotADatabase) {
            return SqlText::tr("o arquivo da biblioteca está danificado ou não é uma biblioteca; tire-o do lugar e "
                               "restaure-o de uma cópia");
        }
        if (primary == kIoError) {
            return SqlText::tr("não foi possível ler ou gravar o disco; verifique o disco e tente de novo");
        }
        return SqlText::tr("verifique o arquivo da biblioteca e tente de novo");
    }
    // SQLSTATE class 08 is a connection exception and 57P is operator intervention, such as a
    // server shutdown; both mean the server cannot be reached.
    if (error.type() == QSqlError::ConnectionError || code.startsWith("08") || code.startsWith("57P")) {
        return SqlText::tr("não é possível chegar ao servidor da biblioteca da equipe; verifique a rede e tente de "
                           "novo");
    }
    if (code == "42501") {
        return SqlText::tr("o seu usuário do banco não tem permissão para isto; fale com o administrador da biblioteca");
    }
    if (code == "53100") return SqlText::tr("o disco do servidor está cheio; fale com o administrador da biblioteca");
    return SqlText::tr("tente de novo; se continuar, fale com o administrador da biblioteca");
}
