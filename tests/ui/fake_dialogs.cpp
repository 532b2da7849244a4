/*
 * Replaces the real dialogs in tests. Message boxes are appended to shown_. Questions, save
 * dialogs and open dialogs take their answers from the front of queues the test fills, and dialog
 * windows are shown without blocking. Boxes and Texts mark everything recorded so far as seen.
 * FailOnUnseenBoxes fails the test once for each box recorded after that mark.
 */
#include "fake_dialogs.h"

#include <QDialog>
#include <QTest>

bool FakeDialogs::Question(QWidget*, const QString& caption, const QString& text)
{
    Record(caption, text);
    // With the queue empty the question returns false, so a question the test did not prepare for
    // is declined.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::ShowModal(QDialog& window)
{
    windows_ << window.objectName();
    window.show();
}

QString FakeDialogs::SaveFileName(QWidget*, const QString& suggestedName)
{
    Record(QStringLiteral("Salvar"), suggestedName);
    if (saveAnswers.empty()) return {};
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

const std::vector<FakeDialogs::Shown>& FakeDialogs::Boxes()
{
    seen_ = shown_.size();
    return shown_;
}

QStringList FakeDialogs::Texts()
{
    QStringList texts;
    for (const Shown& s : Boxes()) texts << s.text;
    return texts;
}

void FakeDialogs::Clear()
{
    shown_.clear();
    seen_ = 0;
}

void FakeDialogs::Record(const QString& kind, const QString& text) { shown_.push_back({kind, text}); }

void FakeDialogs::FailOnUnseenBoxes()
{
    // Starts at the mark, so only boxes recorded since the last look are reported; moving the mark
    // afterwards stops a second call reporting them again.
    for (std::size_t i = seen_; i < shown_.size(); ++i) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected box \"%1\": %2").arg(shown_[i].kind, shown_[i].text)),
                     __FILE__, __LINE__);
    }
    seen_ = shown_.size();
}

QString FakeDialogs::OpenFile(QWidget*, const QString& filter)
{
    openFilters << filter;
    if (files.empty()) return {};
    QString file = files.front();
    files.pop_front();
    return file;
}
