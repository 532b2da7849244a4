// The panel's lease and the drivers of long processes: an enrolment and an
// update hold it from their start to whichever end they reach, nothing else
// starts meanwhile (the other driver, a job), and the status polling asks
// for nothing while anyone holds it, then goes on where it stood.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "core/firmware/image_builder.h"
#include "session/clock.h"
#include "session/enrolment_driver.h"
#include "session/firmware_update_driver.h"
#include "session/status_polling_driver.h"
#include "support/session_rig.h"

namespace session_test {
namespace {

// One hour in milliseconds, given as every timer interval below so no driver's own timer fires
// during a test; each step happens only when the test calls a tick.
constexpr int kNever = 3600 * 1000;
// The RF serial the panel reports whenever an Enrol script has an 'a'.
constexpr std::uint32_t kSensor = 0x123450;
constexpr std::uint8_t kModel = 56;       // the panel's
constexpr std::uint8_t kOtherModel = 51;  // supported, but not the panel's

EnrolmentSettings KeyFob()
{
    EnrolmentSettings settings;
    settings.kind = SensorKind::KeyFob;
    settings.buttonItems = {0, 1, 13};
    settings.zoneText = "12";
    return settings;
}

// Both drivers on one panel, every timer driven by hand.
struct Drivers {
    // Writes a three-packet image for imageModel to the temporary folder, gives the panel's
    // bootloader the same packets as its expected image, and loads the file into the update
    // driver; loaded says whether the driver accepted it.
    explicit Drivers(SessionRig& rig, std::uint8_t imageModel) : rig(rig)
    {
        ImagePlan plan;
        plan.modelCode = imageModel;
        plan.packetCount = 3;
        const std::vector<std::uint8_t> bytes = ImageFileBytes(plan);
        const QString path = dir.filePath(QStringLiteral("image.bin"));
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // whole before LoadImage reads it.
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::string error;
        rig.Panel().Bootloader().ExpectImage(*sim::ReadExpectedImage(bytes, &error));
        loaded = update.LoadImage(path).accepted;
    }
    // The update's seconds, twenty machine ticks each, the panel's with them.
    void RunUpdate(int seconds)
    {
        // The loop stops as soon as the update is no longer running, so seconds is only a budget;
        // each second is twenty machine ticks, then the countdown and the panel's own second, with
        // Drain after each step so frames reach the other side.
        for (int second = 0; second < seconds && update.Machine().UpdateRunning(); ++second) {
            for (int tick = 0; tick < 20; ++tick) {
                update.MachineTick();
                Drain(5);
            }
            update.TimeoutTick();
            rig.panel.Tick();
            Drain(5);
        }
    }
    // Each character is one step: 't' ticks the enrolment, 'a' has the panel hear kSensor, and
    // after every character the queue is drained so answers arrive before the next step.
    void Enrol(const std::string& events)
    {
        for (char event : events) {
            if (event == 't') enrolment.Tick();
            if (event == 'a') rig.panel.TriggerRfSensor(kSensor);
            Drain(10);
        }
    }

    // Declared first so it is bound before enrolment and update, whose initializers use
    // rig.session.
    SessionRig& rig;
    QTemporaryDir dir;
    EnrolmentDriver enrolment{rig.session, [] { return KeyFob(); }, {.tickMs = kNever}};
    FirmwareUpdateDriver update{rig.session, {.machineTickMs = kNever, .secondMs = kNever}};
    bool loaded = false;
};

TEST(PanelLease, EachDriverHoldsItForItsRunAndLetsGoAtEveryEnd)
{
    using Holder = PanelLease::Holder;
    const struct {
        const char* name;
        Holder holder;
        std::uint8_t imageModel;
        std::function<void(Drivers&)> end;
    } cases[] = {
        {"an enrolment that enrols", Holder::Enrolment, kModel,
         [](Drivers& d) { d.Enrol("ttatatttttt"); }},
        {"an enrolment no sensor answers", Holder::Enrolment, kModel,
         [](Drivers& d) { d.Enrol(std::string(130, 't')); }},
        {"an enrolment stopped", Holder::Enrolment, kModel,
         [](Drivers& d) { d.enrolment.Stop(); }},
        {"an enrolment's window shown again", Holder::Enrolment, kModel,
         [](Drivers& d) { d.enrolment.Reset(); }},
        {"an update that succeeds", Holder::FirmwareUpdate, kModel,
         [](Drivers& d) { d.RunUpdate(30); }},
        {"an update for another model", Holder::FirmwareUpdate, kOtherModel,
         [](Drivers& d) { d.RunUpdate(30); }},
        {"an update cancelled", Holder::FirmwareUpdate, kModel,
         [](Drivers& d) {
             // One second gets the update going; StartOrCancel on a running update reports
             // Started, and the rest of the budget lets the cancelled run finish.
             d.RunUpdate(1);
             EXPECT_EQ(d.update.StartOrCancel(), PanelStart::Started);
             d.RunUpdate(30);
         }},
        {"an update's window closed", Holder::FirmwareUpdate, kModel,
         [](Drivers& d) { d.update.OnClosed(); }},
    };
    // Each case gets a fresh rig, so the lease and the frame counts start from the connection
    // alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig({.model = kModel});
        ASSERT_TRUE(rig.Connect());
        Drivers d(rig, c.imageModel);
        ASSERT_TRUE(d.loaded);
        PanelLease& lease = rig.session.Lease();
        // Made without taking the lease; Take is the probe, Busy while a driver holds it and
        // Started once it is free.
        PanelLease::Hold job(lease, Holder::Job);

        const bool enrolling = c.holder == Holder::Enrolment;
        ASSERT_EQ(enrolling ? d.enrolment.Start() : d.update.StartOrCancel(), PanelStart::Started);
        Drain(10);
        EXPECT_EQ(lease.HeldBy(), c.holder);
        // Nothing else starts, and nothing of it goes to the panel.
        const std::size_t bootloader = rig.Received(CommandCode::BootloaderCommand);
        const std::size_t learn = rig.Received(CommandCode::RfLearnCommand);
        EXPECT_EQ(job.Take(), PanelStart::Busy);
        EXPECT_EQ(enrolling ? d.update.StartOrCancel() : d.enrolment.Start(), PanelStart::Busy);
        if (enrolling) {
            EXPECT_FALSE(d.update.Machine().UpdateRunning());
        } else {
            EXPECT_FALSE(d.enrolment.Machine().Busy());
        }
        Drain(10);
        EXPECT_EQ(rig.Received(CommandCode::BootloaderCommand), bootloader);
        // Checked only when the update holds the lease; while enrolling, this count belongs to the
        // running enrolment.
        if (!enrolling) {
            EXPECT_EQ(rig.Received(CommandCode::RfLearnCommand), learn);
        }

        // Whichever way the run ends, both drivers must be idle and the lease free, so the waiting
        // job can take it.
        c.end(d);
        EXPECT_FALSE(d.enrolment.Machine().Busy());
        EXPECT_FALSE(d.update.Machine().UpdateRunning());
        EXPECT_FALSE(lease.Busy());
        EXPECT_EQ(job.Take(), PanelStart::Started);
    }
}

TEST(PanelLease, ThePollingWaitsWhileAnotherHoldsThePanel)
{
    SessionRig rig;
    ASSERT_TRUE(rig.Connect());
    SystemClock clock;
    StatusPollingDriver polling(rig.session, clock, {.tickMs = kNever});
    polling.SelectTab(2);  // one page, asked at every tick
    const auto asked = [&rig] { return rig.Received(CommandCode::StatusRequestCommand); };
    const auto tick = [&polling](int times) {
        for (int i = 0; i < times; ++i) {
            polling.Tick();
            Drain(5);
        }
    };
    // Two ticks, two requests; the three ticks under the job's lease ask nothing, and two more
    // after its release bring the count to 2 + 2 = 4, one request a tick again.
    tick(2);
    EXPECT_EQ(asked(), 2u);
    PanelLease::Hold job(rig.session.Lease(), PanelLease::Holder::Job);
    ASSERT_EQ(job.Take(), PanelStart::Started);
    tick(3);
    EXPECT_EQ(asked(), 2u);
    job.Release();
    tick(2);
    EXPECT_EQ(asked(), 4u);
}

}  // namespace
}  // namespace session_test
