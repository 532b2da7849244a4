// The panel jobs in memory: a save stored, a restore refused for another
// model with nothing written, a restore's ends (a block refused, read back
// otherwise, cancelled between blocks, the snapshot before it not kept), a
// save cancelled with nothing stored, one job at a time.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/rf/rf_sensor_record.h"
#include "jobs/panel_job.h"
#include "session/clock.h"
#include "support/sample_backup.h"
#include "support/session_rig.h"

using namespace session_test;

namespace {

struct JobRig {
    JobRig()
    {
        EXPECT_TRUE(rig.Connect());
        auto opened = PanelLibrary::Open(*ParseLibraryLocation(dir.filePath("library.sqlite")).location);
        EXPECT_TRUE(opened.Ok());
        library = std::move(*opened.value);
        QObject::connect(&job, &PanelJob::Finished, &job, [this](const JobOutcome& o) { outcome = o; });
    }
    // Turns the loop until the job has told its outcome.
    bool Finish() { return Settle([this] { return outcome.has_value(); }, 20000); }

    SessionRig rig;
    SystemClock clock;
    QTemporaryDir dir;
    std::unique_ptr<PanelLibrary> library;
    PanelJob job{rig.session, clock};
    std::optional<JobOutcome> outcome;
};

}  // namespace

TEST(PanelJob, SaveStoresWhatThePanelHolds)
{
    JobRig r;
    ASSERT_EQ(r.job.Save(*r.library, false, Meta(SnapshotReason::Manual, {}, kLiveClock)), PanelStart::Started);
    ASSERT_TRUE(r.Finish());
    ASSERT_EQ(r.outcome->end, JobOutcome::End::Done);
    ASSERT_TRUE(r.outcome->snapshot && r.outcome->backup);
    EXPECT_EQ(r.outcome->snapshot->number, 1);
    for (const auto& [id, bytes] : r.outcome->backup->blocks) EXPECT_EQ(r.rig.Panel().Block(id), bytes) << int(id);
}

TEST(PanelJob, AnotherModelIsRefusedAndNothingWritten)
{
    JobRig r;
    ASSERT_EQ(r.job.Read(false), PanelStart::Started);
    ASSERT_TRUE(r.Finish());
    PanelBackup saved = *r.outcome->backup;
    saved.panel.model = static_cast<std::uint8_t>(saved.panel.model + 1);
    r.outcome.reset();
    const std::size_t writes = r.rig.Received(CommandCode::WriteBlockCommand);
    const std::size_t reads = r.rig.Received(CommandCode::ReadBlockCommand);
    ASSERT_EQ(r.job.PrepareRestore(saved), PanelStart::Started);
    ASSERT_TRUE(r.Finish());
    EXPECT_EQ(r.outcome->end, JobOutcome::End::Refused);
    EXPECT_EQ(r.outcome->refusal, JobOutcome::Refusal::OtherModel);
    EXPECT_EQ(r.outcome->backup->panel.model, r.rig.Panel().Model());
    EXPECT_EQ(r.rig.Received(CommandCode::WriteBlockCommand), writes);
    // Known from the identification alone: no block of it is read.
    EXPECT_EQ(r.rig.Received(CommandCode::ReadBlockCommand), reads);
}

namespace {

// A restore of the panel as it was, after blocks 2 and 26 were changed on
// it: how each fault ends it, what it wrote and what it kept before.
struct RestoreCase {
    const char* name;
    // Set before the plan: the saved configuration or the panel made faulty.
    std::function<void(JobRig&, PanelBackup& saved, PanelBackup& current)> fault;
    bool withLibrary;
    JobOutcome::End end;
    WriteOutcome::Result result;
    std::vector<std::uint8_t> written;
    std::vector<std::uint8_t> notWritten;
    bool kept;  // a snapshot of the panel before it was stored
};

const std::vector<RestoreCase>& RestoreCases()
{
    using End = JobOutcome::End;
    using Result = WriteOutcome::Result;
    static const std::vector<RestoreCase> cases{
        {"written and kept", nullptr, true, End::Done, Result::Done, {2, 26}, {}, true},
        {"no library: written, nothing kept", nullptr, false, End::Done, Result::Done, {2, 26}, {}, false},
        {"a block refused stops the rest",
         [](JobRig&, PanelBackup& saved, PanelBackup&) {
             // Texts that do not fill the block: the panel refuses it.
             saved.blocks[6] = {6, 200, 0};
         },
         true, End::Refused, Result::Refused, {2}, {6, 26}, true},
        {"read back otherwise",
         [](JobRig& r, PanelBackup&, PanelBackup&) {
             r.rig.Panel().SetFrameObserver([&r](VirtualPanel::Direction direction, const std::vector<uint8_t>&) {
                 // Right after the first write is taken, the panel holds something else.
                 if (direction == VirtualPanel::Direction::ToTool && r.rig.Received(CommandCode::WriteBlockCommand) == 1) {
                     r.rig.Panel().SetBlock({2, 0x00, 0x11, 0x00, 0x11});
                 }
             });
         },
         true, End::Refused, Result::ReadBackDiffers, {}, {2, 26}, true},
        {"cancelled between two blocks",
         [](JobRig& r, PanelBackup&, PanelBackup&) {
             QObject::connect(&r.job, &PanelJob::Progress, &r.job, [&r](PanelJob::Stage stage, int done) {
                 if (stage == PanelJob::Stage::Writing && done == 1) r.job.Cancel();
             });
         },
         true, End::Cancelled, Result::Stopped, {2}, {26}, true},
        {"the snapshot before cannot be kept: nothing written",
         [](JobRig&, PanelBackup&, PanelBackup& current) {
             // A time the library refuses, as a wrong clock gives.
             current.takenMs = TakenMs(QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC));
         },
         true, End::StorageFailed, Result::Done, {}, {}, false},
    };
    return cases;
}

}  // namespace

TEST(PanelJob, RestoreEnds)
{
    for (const RestoreCase& c : RestoreCases()) {
        SCOPED_TRACE(c.name);
        JobRig r;
        ASSERT_EQ(r.job.Read(false), PanelStart::Started);
        ASSERT_TRUE(r.Finish());
        PanelBackup saved = *r.outcome->backup;
        r.rig.Panel().SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
        r.rig.Panel().SetBlock({26, 1});
        PanelBackup ignored;
        if (c.fault) c.fault(r, saved, ignored);
        r.outcome.reset();
        ASSERT_EQ(r.job.PrepareRestore(saved), PanelStart::Started);
        ASSERT_TRUE(r.Finish());
        ASSERT_EQ(r.outcome->end, JobOutcome::End::Done);
        PanelBackup current = *r.outcome->backup;
        if (c.fault) c.fault(r, saved, current);
        const std::vector<std::uint8_t> toWrite = r.outcome->plan.toWrite;
        r.outcome.reset();

        const std::size_t writes = r.rig.Received(CommandCode::WriteBlockCommand);
        ASSERT_EQ(r.job.Restore(c.withLibrary ? r.library.get() : nullptr, current, saved, toWrite,
                                Meta(SnapshotReason::BeforeRestore, {}, kLiveClock)),
                  PanelStart::Started);
        ASSERT_TRUE(r.Finish());
        r.rig.Panel().SetFrameObserver(nullptr);
        EXPECT_EQ(r.outcome->end, c.end);
        EXPECT_EQ(r.outcome->snapshot.has_value(), c.kept);
        const auto history = r.library->History(current.panel.serial);
        ASSERT_TRUE(history.Ok());
        EXPECT_EQ(history.value->size(), c.kept ? 1u : 0u);
        if (c.end == JobOutcome::End::StorageFailed) {
            EXPECT_FALSE(r.outcome->storageError.isEmpty());
            EXPECT_EQ(r.rig.Received(CommandCode::WriteBlockCommand), writes);
            continue;
        }
        EXPECT_EQ(r.outcome->written.result, c.result);
        EXPECT_EQ(r.outcome->written.written, c.written);
        EXPECT_EQ(r.outcome->written.notWritten, c.notWritten);
        for (std::uint8_t id : c.written) EXPECT_EQ(r.rig.Panel().Block(id), saved.blocks.at(id)) << int(id);
    }
}

// Cancelled between two exchanges, or while the last one is under way (the
// panel then read whole, but the installer asked to stop): nothing stored.
TEST(PanelJob, CancelledSaveStoresNothing)
{
    const std::size_t blocks = ConfigurationBlockIds().size();
    // Cancels once the panel answers the count-th request of command.
    const auto onAnswer = [](JobRig& r, CommandCode command, std::size_t count) {
        r.rig.Panel().SetFrameObserver([&r, command, count](VirtualPanel::Direction direction, const std::vector<uint8_t>&) {
            if (direction == VirtualPanel::Direction::ToTool && r.rig.Received(command) == count) r.job.Cancel();
        });
    };
    const struct {
        const char* name;
        bool withRf;
        std::function<void(JobRig&)> cancel;
    } cases[] = {
        {"between two blocks", false,
         [](JobRig& r) {
             QObject::connect(&r.job, &PanelJob::Progress, &r.job, [&r](PanelJob::Stage stage, int done) {
                 if (stage == PanelJob::Stage::ReadingBlocks && done == 2) r.job.Cancel();
             });
         }},
        {"during the last block", false,
         [&](JobRig& r) { onAnswer(r, CommandCode::ReadBlockCommand, blocks); }},
        {"during the last sensor", true,
         [&](JobRig& r) { onAnswer(r, CommandCode::RfSensorCommand, static_cast<std::size_t>(kRfSensorTableSize)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobRig r;
        c.cancel(r);
        ASSERT_EQ(r.job.Save(*r.library, c.withRf, Meta(SnapshotReason::Manual, {}, kLiveClock)), PanelStart::Started);
        ASSERT_TRUE(r.Finish());
        r.rig.Panel().SetFrameObserver(nullptr);
        EXPECT_EQ(r.outcome->end, JobOutcome::End::Cancelled);
        EXPECT_FALSE(r.outcome->snapshot);
        EXPECT_EQ(r.library->History(r.rig.Panel().Serial()).value->size(), 0u);
    }
}

TEST(PanelJob, OneJobAtATime)
{
    JobRig r;
    PanelJob other(r.rig.session, r.clock);
    PanelLease& lease = r.rig.session.Lease();
    // Whoever hears the lease turn busy finds whose job it is (a window's
    // "Cancelar" is enabled for its own), and idle once it is free.
    std::vector<bool> runningWhenBusy;
    QObject::connect(&lease, &PanelLease::BusyChanged, &r.job,
                     [&](bool) { runningWhenBusy.push_back(r.job.Running() || other.Running()); });
    ASSERT_EQ(r.job.Read(false), PanelStart::Started);
    EXPECT_EQ(lease.HeldBy(), PanelLease::Holder::Job);
    EXPECT_EQ(other.Read(false), PanelStart::Busy);
    EXPECT_EQ(r.job.Read(false), PanelStart::Busy);  // nor twice at once
    EXPECT_FALSE(other.Running());
    ASSERT_TRUE(r.Finish());
    EXPECT_FALSE(lease.Busy());
    EXPECT_EQ(other.Read(false), PanelStart::Started);
    EXPECT_EQ(runningWhenBusy, (std::vector<bool>{true, false, true}));
    // The other job lets the panel go as it is destroyed, after the list.
    QObject::disconnect(&lease, nullptr, &r.job, nullptr);
}

// Whatever else holds the panel (an enrolment, an update), every job is
// refused as Busy with nothing sent, and starts once it is let go.
TEST(PanelJob, RefusedAsBusyWhileAnotherHoldsThePanel)
{
    JobRig r;
    for (const PanelLease::Holder holder : {PanelLease::Holder::Enrolment, PanelLease::Holder::FirmwareUpdate}) {
        PanelLease::Hold hold(r.rig.session.Lease(), holder);
        ASSERT_EQ(hold.Take(), PanelStart::Started);
        const std::size_t asked = r.rig.Received(CommandCode::IdentifyCommand);
        const std::function<PanelStart()> starts[] = {
            [&] { return r.job.Read(false); },
            [&] { return r.job.Save(*r.library, false, Meta(SnapshotReason::Manual, {}, kLiveClock)); },
            [&] { return r.job.PrepareRestore(PanelBackup{}); },
            [&] { return r.job.Restore(nullptr, PanelBackup{}, PanelBackup{}, {}, Meta(SnapshotReason::Manual, {}, kLiveClock)); },
        };
        for (const auto& start : starts) {
            EXPECT_EQ(start(), PanelStart::Busy);
            EXPECT_FALSE(r.job.Running());
        }
        Drain(10);
        EXPECT_EQ(r.rig.Received(CommandCode::IdentifyCommand), asked);
        EXPECT_FALSE(r.outcome);
        hold.Release();
        ASSERT_EQ(r.job.Read(false), PanelStart::Started);
        ASSERT_TRUE(r.Finish());
        r.outcome.reset();
    }
}

// How a read of the panel ends when the panel or its port fails: each end
// typed, with where it stopped. Answers are awaited briefly here.
TEST(PanelJob, ReadEnds)
{
    using End = JobOutcome::End;
    using Refusal = JobOutcome::Refusal;
    const std::uint8_t third = ConfigurationBlockIds().at(2);
    const struct {
        const char* name;
        std::function<void(JobRig&, PanelJob&)> fault;
        End end;
        Refusal refusal;
        std::uint8_t block;
    } cases[] = {
        {"no port open", [](JobRig& r, PanelJob&) { r.rig.session.ClosePort(); }, End::Refused, Refusal::PortClosed, 0},
        {"nothing answers", [](JobRig& r, PanelJob&) { r.rig.Panel().SetSilent(true); }, End::Refused,
         Refusal::NotIdentified, 0},
        {"silent after two blocks",
         [](JobRig& r, PanelJob&) {
             r.rig.Panel().SetFrameObserver([&r](VirtualPanel::Direction direction, const std::vector<uint8_t>&) {
                 // Once the second block is answered.
                 if (direction == VirtualPanel::Direction::ToTool && r.rig.Received(CommandCode::ReadBlockCommand) == 2) {
                     r.rig.Panel().SetSilent(true);
                 }
             });
         },
         End::NoAnswer, Refusal::None, third},
        {"port closed between two blocks",
         [](JobRig& r, PanelJob& job) {
             QObject::connect(&job, &PanelJob::Progress, &job, [&r](PanelJob::Stage stage, int done) {
                 if (stage == PanelJob::Stage::ReadingBlocks && done == 2) r.rig.session.ClosePort();
             });
         },
         End::PortLost, Refusal::None, third},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobRig r;
        PanelJob job(r.rig.session, r.clock, PanelExchange::Options{.answerTimeoutMs = 200, .attempts = 1});
        c.fault(r, job);
        QSignalSpy finished(&job, &PanelJob::Finished);
        ASSERT_EQ(job.Read(false), PanelStart::Started);
        ASSERT_TRUE(finished.wait(5000));
        r.rig.Panel().SetFrameObserver(nullptr);
        const auto outcome = finished.at(0).at(0).value<JobOutcome>();
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.block, c.block);
        EXPECT_FALSE(outcome.backup);
    }
}
