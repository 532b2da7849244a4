/*
 * Runs each panel job as a chain of callbacks on the event loop. Begin takes the lease and a fresh
 * PanelExchange. ReadPanel identifies the panel, reads its configuration blocks and, when asked,
 * its RF records, then hands the backup to a continuation supplied by Read, Save or
 * PrepareRestore. Restore does no read: it stores the given current backup when asked, then
 * writes. Endings go through End, which frees the lease at once and emits Finished on a later
 * turn, while Step reports progress and lets a cancel or a closed port stop the readers between
 * exchanges.
 */
#include "jobs/panel_job.h"

#include <QTimer>

#include "core/panel/block_table.h"
#include "core/panel/model_capabilities.h"
#include "core/rf/rf_sensor_record.h"
#include "session/clock.h"
#include "session/panel_exchange.h"
#include "session/panel_session.h"

namespace {

// Only end and refusal are set; backup, snapshot, plan and written keep their defaults.
JobOutcome Ending(JobOutcome::End end, JobOutcome::Refusal refusal = JobOutcome::Refusal::None)
{
    JobOutcome outcome;
    outcome.end = end;
    outcome.refusal = refusal;
    return outcome;
}

// block and slot say where a read stopped: a block read passes slot 0, and an RF read passes block
// 0.
JobOutcome StoppedAt(JobOutcome::End end, std::uint8_t block, int slot)
{
    JobOutcome outcome = Ending(end);
    outcome.block = block;
    outcome.slot = slot;
    return outcome;
}

}  // namespace

PanelJob::PanelJob(PanelSession& session, const Clock& clock, QObject* parent)
    : PanelJob(session, clock, PanelExchange::Options{}, parent)
{
}

PanelJob::PanelJob(PanelSession& session, const Clock& clock, PanelExchange::Options options, QObject* parent)
    : QObject(parent), session_(session), clock_(clock), lease_(session.Lease(), PanelLease::Holder::Job), options_(options)
{
}

PanelJob::~PanelJob()
{
    // A job dropped while it runs lets the others start; nobody hears its end.
    running_ = false;
    // The lease is freed even though End never ran, so another job can take it.
    lease_.Release();
}

PanelStart PanelJob::Begin()
{
    // A second start on the same job is refused before the lease is touched.
    if (running_) return PanelStart::Busy;
    // Running before the lease says busy: whoever hears that asks Running()
    // to know the job is its own (the window's "Cancelar").
    running_ = true;
    cancelled_ = false;
    if (lease_.Take() == PanelStart::Busy) {
        running_ = false;
        return PanelStart::Busy;
    }
    // A new exchange for each job: nothing of an abandoned one answers this.
    exchange_ = std::make_unique<PanelExchange>(session_, options_);
    return PanelStart::Started;
}

void PanelJob::End(JobOutcome outcome)
{
    running_ = false;
    lease_.Release();
    // Deferred by a zero-delay timer so the caller hears the end only after its start call has
    // returned. The lease is already free by then, so a listener may start another job at once.
    QTimer::singleShot(0, this, [this, outcome = std::move(outcome)] { emit Finished(outcome); });
}

void PanelJob::Cancel()
{
    // Only a running job can be cancelled; Begin also clears the flag, so a cancel never carries
    // into the next run.
    if (running_) cancelled_ = true;
}

bool PanelJob::Step(Stage stage, int done, int total)
{
    emit Progress(stage, done, total);
    // False makes the reader stop before its next exchange; this happens only after a cancel or
    // once the port has closed.
    return !cancelled_ && session_.IsPortOpen();
}

JobOutcome::End PanelJob::ReadEnd(const ReadOutcome& read) const
{
    // Order matters: a cancel is reported before a lost port. Only with the port still open does
    // the read's own result choose between Refused and NoAnswer.
    if (cancelled_) return JobOutcome::End::Cancelled;
    if (!session_.IsPortOpen()) return JobOutcome::End::PortLost;
    return read.result == ReadOutcome::Result::Refused ? JobOutcome::End::Refused : JobOutcome::End::NoAnswer;
}

void PanelJob::ReadPanel(bool withRf, std::optional<std::uint8_t> requiredModel, std::function<void(PanelBackup)> then)
{
    if (!session_.IsPortOpen()) {
        // No exchange is made without a port, and KeepBeforeChange turns this refusal into GoOn.
        End(Ending(JobOutcome::End::Refused, JobOutcome::Refusal::PortClosed));
        return;
    }
    emit Progress(Stage::Identifying, 0, 1);
    exchange_->Identify([this, withRf, requiredModel, then = std::move(then)](std::optional<Identification> identity) {
        if (cancelled_) return End(Ending(JobOutcome::End::Cancelled));
        if (!identity || !IsSupportedPanelModel(identity->model)) {
            // A failed identification with the port gone counts as PortLost, not NotIdentified.
            if (!session_.IsPortOpen()) return End(Ending(JobOutcome::End::PortLost));
            return End(Ending(JobOutcome::End::Refused, JobOutcome::Refusal::NotIdentified));
        }
        // Shared so each nested callback fills the same backup with blocks and RF records. The
        // time is stamped when the panel is identified.
        auto backup = std::make_shared<PanelBackup>(PanelBackup{*identity, TakenMs(clock_.Now()), {}, std::nullopt});
        // Another model's blocks are never compared: refused before any is read.
        if (requiredModel && identity->model != *requiredModel) {
            JobOutcome outcome = Ending(JobOutcome::End::Refused, JobOutcome::Refusal::OtherModel);
            // For another model the outcome carries only the identity and the time, with empty
            // blocks and no RF records.
            outcome.backup = std::move(*backup);
            return End(std::move(outcome));
        }
        const std::vector<std::uint8_t> ids = ConfigurationBlockIds();
        const int total = static_cast<int>(ids.size());
        ReadBlocksAsync(
            *exchange_, ids, [this, total](int done) { return Step(Stage::ReadingBlocks, done, total); },
            [this, withRf, backup, then](ReadOutcome read, BlockMap blocks) {
                if (read.result != ReadOutcome::Result::Done) {
                    // A block read that stops reports read.block, with slot 0 for no RF slot.
                    return End(StoppedAt(ReadEnd(read), read.block, 0));
                }
                backup->blocks = std::move(blocks);
                // Cancelled while the last block was under way: read whole,
                // but the installer asked for nothing more to be done.
                if (cancelled_) return End(Ending(JobOutcome::End::Cancelled));
                // Without RF, the blocks alone go to the continuation.
                if (!withRf) return then(std::move(*backup));
                ReadRfRecordsAsync(
                    *exchange_, [this](int done) { return Step(Stage::ReadingRf, done, kRfSensorTableSize); },
                    [this, backup, then](ReadOutcome rf, RfSensorTable records) {
                        if (rf.result != ReadOutcome::Result::Done) {
                            return End(StoppedAt(ReadEnd(rf), 0, rf.slot));
                        }
                        if (cancelled_) return End(Ending(JobOutcome::End::Cancelled));
                        backup->rf = std::move(records);
                        then(std::move(*backup));
                    });
            });
    });
}

PanelStart PanelJob::Read(bool withRf)
{
    if (Begin() == PanelStart::Busy) return PanelStart::Busy;
    ReadPanel(withRf, std::nullopt, [this](PanelBackup backup) {
        JobOutcome outcome;
        outcome.backup = std::move(backup);
        End(std::move(outcome));
    });
    return PanelStart::Started;
}

PanelStart PanelJob::Save(PanelLibrary& library, bool withRf, SnapshotMeta meta,
                          std::optional<std::uint8_t> requiredModel)
{
    if (Begin() == PanelStart::Busy) return PanelStart::Busy;
    ReadPanel(withRf, requiredModel, [this, &library, meta](PanelBackup backup) {
        emit Progress(Stage::Storing, 0, 1);
        // Stored synchronously in the callback. The library is captured by reference, so it must
        // outlive the job's run.
        const auto stored = library.StoreSnapshot(backup, meta);
        JobOutcome outcome = Ending(stored.Ok() ? JobOutcome::End::Done : JobOutcome::End::StorageFailed);
        outcome.backup = std::move(backup);
        if (stored.Ok()) outcome.snapshot = *stored.value;
        else outcome.storageError = stored.error;
        End(std::move(outcome));
    });
    return PanelStart::Started;
}

PanelStart PanelJob::PrepareRestore(const PanelBackup& saved)
{
    if (Begin() == PanelStart::Busy) return PanelStart::Busy;
    // The saved backup's model is required, so a panel of another model is refused before its
    // blocks are read.
    ReadPanel(false, saved.panel.model, [this, saved](PanelBackup current) {
        JobOutcome outcome;
        outcome.backup = current;
        outcome.plan = ::PlanRestore(saved.blocks, current.blocks);
        // A length mismatch or an empty plan ends Refused; otherwise end stays Done and the plan
        // goes to the caller.
        if (outcome.plan.refusal) {
            outcome.end = JobOutcome::End::Refused;
            outcome.refusal = JobOutcome::Refusal::BlockLength;
        } else if (outcome.plan.toWrite.empty()) {
            outcome.end = JobOutcome::End::Refused;
            outcome.refusal = JobOutcome::Refusal::NothingToWrite;
        }
        End(std::move(outcome));
    });
    return PanelStart::Started;
}

PanelStart PanelJob::Restore(PanelLibrary* library, const PanelBackup& current, const PanelBackup& saved,
                             const std::vector<std::uint8_t>& toWrite, SnapshotMeta before)
{
    if (Begin() == PanelStart::Busy) return PanelStart::Busy;
    std::optional<SnapshotInfo> snapshot;
    // A null library skips the keep. A failed store ends the job before any block is written.
    if (library) {
        emit Progress(Stage::Storing, 0, 1);
        const auto kept = library->StoreSnapshot(current, before);
        if (!kept.Ok()) {
            JobOutcome outcome = Ending(JobOutcome::End::StorageFailed);
            outcome.storageError = kept.error;
            End(std::move(outcome));
            // Started is still returned, because Finished follows from End.
            return PanelStart::Started;
        }
        snapshot = *kept.value;
    }
    const int total = static_cast<int>(toWrite.size());
    WriteBlocksAsync(
        *exchange_, saved.blocks, toWrite, [this, total](int done) { return Step(Stage::Writing, done, total); },
        [this, snapshot](WriteOutcome written) {
            JobOutcome outcome;
            outcome.snapshot = snapshot;
            outcome.written = written;
            switch (written.result) {
            case WriteOutcome::Result::Done: break;
            case WriteOutcome::Result::Stopped:
                // Step returns false only on a cancel or a closed port, so a stop without a cancel
                // counts as the port lost.
                outcome.end = cancelled_ ? JobOutcome::End::Cancelled : JobOutcome::End::PortLost;
                break;
            case WriteOutcome::Result::Refused:
            // Both end Refused; written tells which one it was.
            case WriteOutcome::Result::ReadBackDiffers: outcome.end = JobOutcome::End::Refused; break;
            case WriteOutcome::Result::NoAnswer:
                outcome.end = session_.IsPortOpen() ? JobOutcome::End::NoAnswer : JobOutcome::End::PortLost;
                break;
            }
            End(std::move(outcome));
        });
    return PanelStart::Started;
}
