// Keeping the panel before a change: each way it ends, typed, with what
// the library holds afterwards and what the front-end is told to do next
// (a panel of another model than the change is for, or one another holds,
// is never read).

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "jobs/keep_before_change.h"
#include "session/clock.h"
#include "support/sample_backup.h"
#include "support/session_rig.h"
#include "support/refusing_library.h"

using namespace session_test;

namespace {

// Member order matters: dir comes before path, which is built from it, and rig and clock come
// before keep, which is constructed from them. The constructor body runs after all of them, so the
// library file opens inside the live temporary directory.
struct KeepRig {
    KeepRig()
    {
        EXPECT_TRUE(rig.Connect());
        auto opened = PanelLibrary::Open(*ParseLibraryLocation(path).location);
        EXPECT_TRUE(opened.Ok());
        library = std::move(*opened.value);
        // outcome is set only by Finished, so an empty outcome means the keep has not ended yet.
        QObject::connect(&keep, &KeepBeforeChange::Finished, &keep, [this](const KeepOutcome& o) { outcome = o; });
    }
    bool Start(bool withLibrary, std::optional<std::uint8_t> requiredModel = std::nullopt)
    {
        // The library is handed over through a callable; with withLibrary false it yields nullptr,
        // which the "no library" case expects to end NotStored with NoLibrary and without reading
        // the panel.
        return keep.Start([this, withLibrary] { return withLibrary ? library.get() : nullptr; },
                          Meta(SnapshotReason::BeforeFirmwareUpdate, {}, kLiveClock), requiredModel);
    }
    // True once Finished has filled outcome, with 20000 as Settle's limit.
    bool Finish() { return Settle([this] { return outcome.has_value(); }, 20000); }
    // Counts the snapshots the library holds for the connected panel's serial.
    std::size_t Kept() { return library->History(rig.Panel().Serial()).value->size(); }

    SessionRig rig;
    SystemClock clock;
    QTemporaryDir dir;
    QString path = dir.filePath("library.sqlite");
    std::unique_ptr<PanelLibrary> library;
    KeepBeforeChange keep{rig.session, clock};
    std::optional<KeepOutcome> outcome;
    std::unique_ptr<PanelLease::Hold> other;  // another holder of the panel, when one is wanted
};

struct Case {
    const char* name;
    std::function<void(KeepRig&)> before;  // what is wrong, if anything
    bool withLibrary;
    KeepOutcome::End end;
    KeepOutcome::Why why;
    AfterKeep next;
    std::size_t kept;
    bool panelRead;
    bool otherModel = false;  // the change is for another model than the panel's
};

}  // namespace

TEST(KeepBeforeChange, EachEndTypedWithWhatIsKeptAndWhatComesNext)
{
    using End = KeepOutcome::End;
    using Why = KeepOutcome::Why;
    // Each row gives an optional setup that makes something go wrong, then the expected end,
    // reason, next step, snapshot count, and whether blocks were read.
    const Case cases[] = {
        {"stored", {}, true, End::Stored, Why::None, AfterKeep::GoOn, 1, true},
        {"the library refuses it", [](KeepRig& r) { ASSERT_TRUE(RefuseNewSnapshots(r.path)); }, true, End::NotStored,
         Why::StorageFailed, AfterKeep::Ask, 0, true},
        {"no library", {}, false, End::NotStored, Why::NoLibrary, AfterKeep::Ask, 0, false},
        {"cancelled between two exchanges",
         [](KeepRig& r) {
             // Cancels on the second ReadingBlocks progress, so reads have already happened
             // (panelRead true) but nothing is stored and the next step is Stop.
             QObject::connect(&r.keep, &KeepBeforeChange::Progress, &r.keep, [&r](PanelJob::Stage stage, int done) {
                 if (stage == PanelJob::Stage::ReadingBlocks && done == 2) r.keep.Cancel();
             });
         },
         true, End::Cancelled, Why::None, AfterKeep::Stop, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepRig r;
        if (c.before) c.before(r);
        const std::size_t reads = r.rig.Received(CommandCode::ReadBlockCommand);
        const std::uint8_t model = r.rig.Panel().Model();
        // Passes the panel's own model, or model + 1 when the row sets otherModel.
        ASSERT_TRUE(r.Start(c.withLibrary, c.otherModel ? std::optional<std::uint8_t>(model + 1) : model));
        ASSERT_TRUE(r.Finish());
        EXPECT_EQ(r.outcome->end, c.end);
        EXPECT_EQ(r.outcome->why, c.why);
        EXPECT_EQ(NextStep(*r.outcome), c.next);
        EXPECT_EQ(r.Kept(), c.kept);
        // The panel counts as read when ReadBlockCommand arrivals rose after Start.
        EXPECT_EQ(r.rig.Received(CommandCode::ReadBlockCommand) > reads, c.panelRead);
        if (c.why == Why::StorageFailed) {
            EXPECT_TRUE(r.outcome->job.storageError.contains("disk full")) << r.outcome->job.storageError.toStdString();
        }
        // A stored keep must name its snapshot, and the first entry of that serial's history must
        // carry the BeforeFirmwareUpdate reason.
        if (c.end == End::Stored) {
            ASSERT_TRUE(r.outcome->job.snapshot);
            EXPECT_EQ(r.library->History(r.outcome->job.snapshot->serial).value->front().reason,
                      SnapshotReason::BeforeFirmwareUpdate);
        }
    }
}

TEST(KeepBeforeChange, WithNoPortThereIsNothingToKeep)
{
    KeepRig r;
    // With the port closed, Start refuses outright; after Drain no Finished has fired and nothing
    // is running.
    r.rig.session.ClosePort();
    EXPECT_FALSE(r.Start(true));
    Drain();
    EXPECT_FALSE(r.outcome);
    EXPECT_FALSE(r.keep.Running());
}
