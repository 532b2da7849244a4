#include "library/library_schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include "library/library_sql.h"

QStringList SchemaStep(int step, SqlDialect dialect)
{
    const QString blob = dialect == SqlDialect::Sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    switch (step) {
    case 1:
        // Times are ISO 8601 in UTC with milliseconds: they sort as text.
        return {
            QStringLiteral("CREATE TABLE library_schema (version INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE panels ("
                           " serial BIGINT PRIMARY KEY,"
                           " model INTEGER NOT NULL,"
                           " version INTEGER NOT NULL,"
                           " first_seen TEXT NOT NULL,"
                           " last_seen TEXT NOT NULL,"
                           " customer TEXT NOT NULL DEFAULT '',"
                           " address TEXT NOT NULL DEFAULT '',"
                           " notes TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE TABLE snapshots ("
                           " serial BIGINT NOT NULL REFERENCES panels (serial),"
                           " number INTEGER NOT NULL,"
                           " taken TEXT NOT NULL,"
                           " tool_version TEXT NOT NULL,"
                           " panel_model INTEGER NOT NULL,"
                           " panel_version INTEGER NOT NULL,"
                           " taken_by TEXT NOT NULL,"
                           " reason TEXT NOT NULL,"
                           " note TEXT NOT NULL,"
                           " has_rf INTEGER NOT NULL,"
                           " content %1 NOT NULL,"
                           " PRIMARY KEY (serial, number))")
                .arg(blob),
            QStringLiteral("INSERT INTO library_schema (version) VALUES (1)"),
        };
    case 2:
        // Search by any part of serial, customer or address, in any case;
        // the list shows the panels met last first. The column is filled
        // for existing panels by the code that runs this step.
        return {
            QStringLiteral("ALTER TABLE panels ADD COLUMN search_text TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("CREATE INDEX panels_by_last_seen ON panels (last_seen)"),
        };
    default:
        return {};
    }
}

QString PanelSearchText(quint32 serial, const QString& customer, const QString& address)
{
    return QStringLiteral("%1\n%2\n%3").arg(serial).arg(customer, address).toCaseFolded();
}

namespace {

// The context of the texts of this file.
class SchemaText {
    Q_DECLARE_TR_FUNCTIONS(LibrarySchema)
};

// Held by the transaction that prepares a PostgreSQL library, so that two
// programs making a new library at once do not both create its tables (the
// second would fail on PostgreSQL's own catalogue of type names). Any number
// of this tool's own will do.
constexpr qint64 kSchemaLockKey = 0x51564C53;

// What the database holds: a library of some schema version, nothing yet
// (version 0), or the reason it is neither.
struct SchemaState {
    int version = 0;
    QString problem;
};

// The version a readable library_schema table holds, or why it is no good.
SchemaState VersionState(Statement& read, const SchemaTarget& target)
{
    if (!read.Query().next()) {
        return {0, SchemaText::tr("a biblioteca %1 está danificada: a sua tabela de versões está vazia, então não se "
                                  "sabe qual versão desta ferramenta a criou; ela não foi alterada: restaure-a de "
                                  "uma cópia, ou escolha outra biblioteca")
                       .arg(target.where)};
    }
    const int version = read.Query().value(0).toInt();
    if (version > kLibrarySchemaVersion) {
        return {version, SchemaText::tr("a biblioteca %1 foi criada por uma versão mais nova desta ferramenta "
                                        "(esquema %2; esta ferramenta conhece o %3): atualize a ferramenta; a "
                                        "biblioteca não foi alterada")
                             .arg(target.where, QString::number(version), QString::number(kLibrarySchemaVersion))};
    }
    if (version < 1) {
        return {version, SchemaText::tr("a biblioteca %1 está danificada: a sua tabela de versões diz %2; ela não "
                                        "foi alterada: restaure-a de uma cópia, ou escolha outra biblioteca")
                             .arg(target.where, read.Query().value(0).toString())};
    }
    return {version, {}};
}

// versionFirst: a library names its version in one row, read at once; the
// tables are listed only when that fails, to tell a new database from
// another program's. Inside a PostgreSQL transaction, where a failed
// statement would end it, they are listed first.
SchemaState ReadSchemaState(QSqlDatabase& db, const SchemaTarget& target, bool versionFirst)
{
    const QString versionSql = QStringLiteral("SELECT version FROM library_schema");
    if (versionFirst) {
        Statement read(db, versionSql);
        if (read.Ok()) return VersionState(read, target);
    }
    // what: a sentence with the library as %1, the error as %2, the advice as %3.
    const auto failed = [&](const QString& what, const QSqlError& error) {
        return SchemaState{0, what.arg(target.where, error.text(), Advice(error, target.dialect, target.folder))};
    };
    Statement tables(db, target.dialect == SqlDialect::Sqlite
                             ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                              " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
                             : QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()"));
    if (!tables.Ok()) return failed(SchemaText::tr("não é possível ler a biblioteca %1: %2; %3"), tables.Error());
    QStringList names;
    while (tables.Query().next()) names << tables.Query().value(0).toString();
    if (!names.contains(QStringLiteral("library_schema"))) {
        if (names.isEmpty()) return {};
        return {0, SchemaText::tr("%1 tem outras tabelas e não é uma biblioteca de centrais; não foi alterado").arg(target.where)};
    }
    Statement read(db, versionSql);
    if (!read.Ok()) return failed(SchemaText::tr("não é possível ler a versão do esquema da biblioteca %1: %2; %3"), read.Error());
    return VersionState(read, target);
}

}  // namespace

QString PrepareSchema(QSqlDatabase& db, const SchemaTarget& target)
{
    SchemaState state = ReadSchemaState(db, target, /*versionFirst=*/true);
    if (!state.problem.isEmpty() || state.version == kLibrarySchemaVersion) return state.problem;
    if (target.readOnly) {
        return state.version == 0
                   ? SchemaText::tr("a biblioteca %1 está vazia e não pode ser gravada, então não pode virar uma "
                                    "biblioteca: torne-a gravável, ou escolha outra biblioteca")
                         .arg(target.where)
                   : SchemaText::tr("a biblioteca %1 foi criada por uma versão mais antiga desta ferramenta e "
                                    "precisa ser atualizada (esquema %2 para %3), mas não pode ser gravada: torne-a "
                                    "gravável e abra-a de novo; ela não foi alterada")
                         .arg(target.where, QString::number(state.version),
                              QString::number(kLibrarySchemaVersion));
    }

    Transaction transaction(db, target.dialect);
    const auto failed = [&]() {
        const QSqlError error = transaction.Error();
        return SchemaText::tr("não é possível atualizar a biblioteca %1 (esquema %2 para %3): %4; %5; ela não foi "
                              "alterada")
            .arg(target.where, QString::number(state.version), QString::number(kLibrarySchemaVersion), error.text(),
                 Advice(error, target.dialect, target.folder));
    };
    if (!transaction.Began()) return failed();
    if (target.dialect == SqlDialect::Postgres &&
        !transaction.Run(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey)).Ok()) {
        return failed();
    }
    // Another program may have prepared it meanwhile: read again, holding the lock.
    state = ReadSchemaState(db, target, /*versionFirst=*/false);
    if (!state.problem.isEmpty() || state.version == kLibrarySchemaVersion) return state.problem;
    for (int step = state.version + 1; step <= kLibrarySchemaVersion; ++step) {
        for (const QString& sql : SchemaStep(step, target.dialect)) {
            if (!transaction.Run(sql).Ok()) return failed();
        }
        if (step == 2) {
            Statement& panels = transaction.Run(QStringLiteral("SELECT serial, customer, address FROM panels"));
            if (!panels.Ok()) return failed();
            Statement* update = nullptr;
            while (panels.Query().next()) {
                const quint32 serial = panels.Query().value(0).toUInt();
                const QVariantList values{PanelSearchText(serial, panels.Query().value(1).toString(),
                                                          panels.Query().value(2).toString()),
                                          static_cast<qint64>(serial)};
                if (update) {
                    if (!transaction.Again(*update, values)) return failed();
                    continue;
                }
                update = &transaction.Run(QStringLiteral("UPDATE panels SET search_text = ? WHERE serial = ?"), values);
                if (!update->Ok()) return failed();
            }
        }
    }
    if (!transaction.Run(QStringLiteral("UPDATE library_schema SET version = ?"), {kLibrarySchemaVersion}).Ok() ||
        !transaction.Commit()) {
        return failed();
    }
    return {};
}
