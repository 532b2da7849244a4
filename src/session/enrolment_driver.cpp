#include "session/enrolment_driver.h"

#include <QTimer>
#include <vector>

#include "session/panel_session.h"

EnrolmentDriver::EnrolmentDriver(PanelSession& session, SettingsSource settings, Options options, QObject* parent)
    : QObject(parent),
      session_(session),
      settings_(std::move(settings)),
      lease_(session.Lease(), PanelLease::Holder::Enrolment)
{
    // The timer keeps the window's name: tests find it by name.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("TimerProcesso"));
    timer_->setInterval(options.tickMs);
    connect(timer_, &QTimer::timeout, this, &EnrolmentDriver::Tick);

    // The panel's reports and acknowledgements only set the machine's
    // flags; every decision waits for the next tick.
    connect(&session_, &PanelSession::RfReportReceived, this,
            [this](const std::vector<std::uint8_t>& report) { machine_.OnRfCodeReport(report.data(), report.size()); });
    connect(&session_, &PanelSession::Acknowledged, this, [this] { machine_.OnAck(); });
    connect(&session_, &PanelSession::NegativelyAcknowledged, this, [this] { machine_.OnNack(); });
}

EnrolmentDriver::~EnrolmentDriver() = default;

void EnrolmentDriver::Reset()
{
    machine_.Reset();
    timer_->stop();
    lease_.Release();
}

PanelStart EnrolmentDriver::Start()
{
    if (lease_.Take() == PanelStart::Busy) return PanelStart::Busy;
    Apply(machine_.Start(settings_()));
    return PanelStart::Started;
}

void EnrolmentDriver::OnClosed()
{
    machine_.OnClosed();
    timer_->stop();
    lease_.Release();
}

void EnrolmentDriver::Stop() { Apply(machine_.Stop()); }

void EnrolmentDriver::Tick() { Apply(machine_.Tick(settings_())); }

void EnrolmentDriver::Apply(const EnrolmentEffects& effects)
{
    if (effects.started) timer_->start();
    if (effects.ended) timer_->stop();
    for (const Outgoing& command : effects.send) session_.Send(command);
    // Let go before anyone hears the end (or the refused start): a window
    // that enables its buttons on it finds the panel free.
    if (!machine_.Busy()) lease_.Release();
    emit Effects(effects);
}
