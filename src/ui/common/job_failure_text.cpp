/*
 * Turns a job's outcome into the installer's failure sentence. Endings with nothing to tell return
 * empty, and some refusals get their own reason. Whatever is left names the read the panel did not
 * answer: an RF sensor's slot, or a block with its translated title.
 */
#include "ui/common/job_failure_text.h"

#include <QCoreApplication>

#include "core/panel/block_table.h"
#include "jobs/panel_job.h"

QString JobFailureText(const JobOutcome& outcome, const QString& nothingKept)
{
    switch (outcome.end) {
    case JobOutcome::End::Done:
    case JobOutcome::End::Cancelled: return {};
    case JobOutcome::End::StorageFailed:
        return QCoreApplication::translate("JobFailureText",
                                           "A configuração da central não foi guardada na biblioteca: %1")
            .arg(outcome.storageError);
    case JobOutcome::End::Refused:
        if (outcome.refusal == JobOutcome::Refusal::PortClosed)
            return QCoreApplication::translate("JobFailureText", "Abra a porta serial da central antes.");
        if (outcome.refusal == JobOutcome::Refusal::Busy) {
            return QCoreApplication::translate("JobFailureText", "Outro trabalho está usando a central; %1")
                .arg(nothingKept);
        }
        if (outcome.refusal == JobOutcome::Refusal::NotIdentified) {
            return QCoreApplication::translate(
                "JobFailureText", "A central não respondeu à identificação; verifique o cabo e a alimentação.");
        }
        // A refusal for any other reason falls through to the unanswered-read text below.
        break;
    case JobOutcome::End::PortLost:
        // The main window says once why the port closed; the panel is not
        // to blame, and a second box would hide the first.
        return {};
    case JobOutcome::End::NoAnswer: break;
    }
    // A positive slot means the unanswered read was an RF sensor's; otherwise the block is named
    // by its number and title.
    if (outcome.slot > 0) {
        return QCoreApplication::translate("JobFailureText", "A central não respondeu à leitura do sensor RF %1; %2")
            .arg(outcome.slot)
            .arg(nothingKept);
    }
    // A block missing from the table gets an empty title, so block 12 reads "bloco 12 ()". The
    // two-argument arg fills %2 and %3, since %1 already holds the number.
    const BlockEntry* entry = FindBlock(outcome.block);
    return QCoreApplication::translate("JobFailureText", "A central não respondeu à leitura do bloco %1 (%2); %3")
        .arg(outcome.block)
        .arg(entry ? QCoreApplication::translate("BlockTitles", entry->title) : QString(), nothingKept);
}
