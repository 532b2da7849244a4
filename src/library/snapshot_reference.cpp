/*
 * Reads the text a user gives for a snapshot, SERIAL or SERIAL@N, into a serial and a snapshot
 * number, and writes a reference back in that same form. ParseSnapshotReference returns either a
 * reference or a translated message, never both. Each message repeats the user's text through
 * Quoted, cut to 40 characters with control and format characters escaped.
 */
#include "library/snapshot_reference.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The context of the texts of this file.
class ReferenceText {
    // Gives ReferenceText a static tr under the context "SnapshotReference", which every message
    // of this file uses.
    Q_DECLARE_TR_FUNCTIONS(SnapshotReference)
};

// The text as it may be repeated in a message: short, with every control
// character shown as an escape.
QString Quoted(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40)) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return QLatin1Char('"') + shown + (text.size() > 40 ? QStringLiteral("…\"") : QStringLiteral("\""));
}

}  // namespace

ReferenceParse ParseSnapshotReference(const QString& text)
{
    // Anything after @ is accepted here and checked later, so a bad snapshot number gets its own
    // message.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:@(.*))?$"));
    // The pattern is matched on the trimmed text, but each message quotes the text as given.
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch()) {
        return {std::nullopt, ReferenceText::tr("%1 não indica nenhum snapshot; dê SERIAL ou SERIAL@N").arg(Quoted(text))};
    }
    // Leading zeros, as a label or a spreadsheet may write the serial, say nothing.
    QString digits = match.captured(1);
    while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
    bool ok = false;
    const qulonglong serial = digits.toULongLong(&ok);
    // Lengths are checked after the zeros are stripped: "0004294967296" becomes 4294967296, which
    // has ten digits but is above 4294967295 and is refused.
    if (!ok || digits.size() > 10 || serial > 0xFFFFFFFFull) {
        return {std::nullopt, ReferenceText::tr("%1 não indica nenhum snapshot: um número de serial vai de 0 a "
                                                "4294967295").arg(Quoted(text))};
    }
    // Without @ the number is 0, which SnapshotReferenceText writes back as the bare serial.
    if (!match.hasCaptured(2)) return {SnapshotReference{static_cast<quint32>(serial), 0}, {}};
    // Allows 1 to 999999999 with no leading zero, so "12@", "12@0" and "12@007" fail. Nine digits
    // at most keeps toInt from overflowing.
    static const QRegularExpression number(QStringLiteral("^[1-9]\\d{0,8}$"));
    if (!number.match(match.captured(2)).hasMatch()) {
        return {std::nullopt, ReferenceText::tr("%1 não indica nenhum snapshot: depois de @ vem o número de um "
                                                "snapshot, 1 ou mais (SERIAL sozinho é o mais recente)")
                                  .arg(Quoted(text))};
    }
    return {SnapshotReference{static_cast<quint32>(serial), match.captured(2).toInt()}, {}};
}

// Looser than the parser: it also accepts texts the parser refuses, such as "99999999999" or
// "12@x".
bool LooksLikeSnapshotReference(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+(@.*)?$"));
    return pattern.match(text.trimmed()).hasMatch();
}

QString SnapshotReferenceText(const SnapshotReference& reference)
{
    // For example, {12, 0} gives "12" and {12, 3} gives "12@3".
    return reference.number > 0 ? QStringLiteral("%1@%2").arg(reference.serial).arg(reference.number)
                                : QString::number(reference.serial);
}
