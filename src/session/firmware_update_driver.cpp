/*
 * Wires a PanelSession's signals into an UpdateMachine and carries out what the machine answers.
 * Answers to clicks, machine ticks, packet requests, results and acknowledgements all go through
 * Apply. Apply starts or stops the machine timer, sends the command, re-arms the stall watch,
 * releases the lease once no run remains, and only then raises Effects. The lease is taken in
 * StartOrCancel and given back in Apply or OnClosed; the stall timer cancels through StartOrCancel
 * as a click would.
 */
#include "session/firmware_update_driver.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "session/panel_session.h"

QString UpdateMachineText(const std::string& text)
{
    const QString whole = QCoreApplication::translate(kUpdateMachineContext, text.c_str());
    // A translation of the whole text is used as it is. The stem is tried only when the whole text
    // comes back unchanged and ends in a full stop. For example, "Sending." with no entry of its
    // own but one for "Sending" gives that translation plus ".".
    if (text.size() < 2 || text.back() != '.' || whole != QString::fromStdString(text)) return whole;
    const std::string stem = text.substr(0, text.size() - 1);
    return QCoreApplication::translate(kUpdateMachineContext, stem.c_str()) + QLatin1Char('.');
}

FirmwareUpdateDriver::FirmwareUpdateDriver(PanelSession& session, Options options, QObject* parent)
    : QObject(parent), session_(session), options_(options), lease_(session.Lease(), PanelLease::Holder::FirmwareUpdate)
{
    // The timers keep the window's names: tests find them by name.
    machineTimer_ = new QTimer(this);
    machineTimer_->setObjectName(QStringLiteral("TimerMaquina"));
    machineTimer_->setInterval(options_.machineTickMs);
    connect(machineTimer_, &QTimer::timeout, this, &FirmwareUpdateDriver::MachineTick);

    // Counts time-outs from start to exit, whether or not a run is active.
    timerTimeout_ = new QTimer(this);
    timerTimeout_->setObjectName(QStringLiteral("TimerTimeout"));
    timerTimeout_->setInterval(options_.secondMs);
    connect(timerTimeout_, &QTimer::timeout, this, &FirmwareUpdateDriver::TimeoutTick);
    timerTimeout_->start();

    stall_ = new QTimer(this);
    stall_->setSingleShot(true);
    stall_->setInterval(options_.stallMs);
    connect(stall_, &QTimer::timeout, this, &FirmwareUpdateDriver::OnStall);

    connect(&session_, &PanelSession::Identified, this, &FirmwareUpdateDriver::ReceiveIdentification);
    connect(&session_, &PanelSession::PacketRequested, this, &FirmwareUpdateDriver::OnPacketRequest);
    connect(&session_, &PanelSession::UpdateResultReceived, this, &FirmwareUpdateDriver::OnUpdateResult);
    connect(&session_, &PanelSession::Acknowledged, this, [this] { Apply(machine_.OnAck()); });
    connect(&session_, &PanelSession::NegativelyAcknowledged, this, [this] { Apply(machine_.OnNack()); });
}

FirmwareUpdateDriver::~FirmwareUpdateDriver() = default;

ImageLoadReport FirmwareUpdateDriver::LoadImage(const QString& path)
{
    // The source closes the file when it goes, on every path of the load.
    // The core takes file names in UTF-8.
    const std::unique_ptr<FileByteSource> file = FileByteSource::Open(path.toStdString());
    return image_.Load(file.get(), path.toStdString());
}

PanelStart FirmwareUpdateDriver::StartOrCancel()
{
    // A click during a run is the cancel and takes no lease. A start that finds the lease held
    // elsewhere returns Busy before the machine hears of it; a start the machine then refuses
    // gives the lease back in Apply.
    if (!machine_.UpdateRunning() && lease_.Take() == PanelStart::Busy) return PanelStart::Busy;
    Apply(machine_.OnStartCancelClick(session_.IsPortOpen()));
    return PanelStart::Started;
}

void FirmwareUpdateDriver::OnClosed()
{
    // These timers stop before the machine forgets the run, so no tick or stall reaches an
    // abandoned run; timerTimeout_ keeps running.
    machineTimer_->stop();
    stall_->stop();
    machine_.OnClosed();
    image_.Close();
    lease_.Release();
}

void FirmwareUpdateDriver::MachineTick() { Apply(machine_.Tick()); }

void FirmwareUpdateDriver::TimeoutTick() { machine_.TimeoutTick(); }

void FirmwareUpdateDriver::ReceiveIdentification(const Identification& identity)
{
    machine_.OnIdentification(identity.model, identity.version);
}

void FirmwareUpdateDriver::OnPacketRequest(const std::vector<std::uint8_t>& request)
{
    Apply(machine_.OnPacketRequest(request.data(), request.size()));
}

void FirmwareUpdateDriver::OnUpdateResult(const std::vector<std::uint8_t>& result)
{
    Apply(machine_.OnUpdateResult(result.data(), result.size()));
}

void FirmwareUpdateDriver::Apply(const UpdateEffects& fx)
{
    // Start is applied before stop, so an answer carrying both leaves the machine timer stopped.
    if (fx.started) machineTimer_->start();
    if (fx.stopped) machineTimer_->stop();
    if (fx.send) session_.Send(*fx.send);
    // This comes after the send, so the watch sees where the run stands once the machine has
    // answered.
    WatchStall();
    // Let go before anyone hears the end (or the refused start): a window
    // that enables its buttons on it finds the panel free.
    if (!machine_.UpdateRunning()) lease_.Release();
    emit Effects(fx);
}

void FirmwareUpdateDriver::WatchStall()
{
    // A stallMs of 0 or less never starts the stall timer, so OnStall never runs.
    if (options_.stallMs <= 0) return;
    const UpdateState state = machine_.State();
    const bool panelDriven =
        machine_.UpdateRunning() && (state == UpdateState::SendingPackets || state == UpdateState::PacketsDone);
    if (!panelDriven) {
        stall_->stop();
        return;
    }
    // The watch restarts only when the state or packet changes, or when the timer is idle. A panel
    // that asks for packet 7 again and again is cancelled stallMs after its first request for 7.
    if (!stall_->isActive() || machine_.State() != watchedState_ || machine_.CurrentPacket() != watchedPacket_) {
        watchedState_ = machine_.State();
        watchedPacket_ = machine_.CurrentPacket();
        stall_->start();
    }
}

void FirmwareUpdateDriver::OnStall()
{
    // During a run StartOrCancel is the cancel, so Stalled is heard before the cancel's Effects.
    if (!machine_.UpdateRunning()) return;
    emit Stalled();
    StartOrCancel();
}
