/*
 * Runs the diagnostics window. It lays out the log controls and the status tabs, and hands all
 * polling to a StatusPollingDriver created at construction. Decoded status pages come back as
 * label updates, which Apply matches to the tabs' widgets by object name, and a tab change tells
 * the driver which page to poll. Arm and disarm parse the user code and send it with the chosen
 * partition through the session; both are disabled while the panel lease is held. The log check
 * box opens or closes the driver's log file, and a log stopped by a write error unticks the box
 * and is reported afterwards.
 */
#include "ui/diagnostics/form_debug.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/config/integer_text.h"
#include "core/diagnostics/diagnostic_log.h"
#include "core/diagnostics/status_pages.h"
#include "session/clock.h"
#include "session/panel_session.h"
#include "session/status_polling_driver.h"
#include "ui/common/busy_controls.h"
#include "ui/common/dialogs.h"
#include "ui/common/local_time.h"
#include "ui/common/messages.h"
#include "ui/common/shown_colour.h"

namespace {

// Builds the text for a log that could not be opened. A file that exists but is not a log gets its
// own advice, and any other status gives the path and the writer's detail.
QString LogOpenFailure(DiagnosticLogWriter::Status status, const QString& path, const std::string& detail)
{
    const QString why = QString::fromStdString(detail);
    if (status == DiagnosticLogWriter::Status::NotALog) {
        return QCoreApplication::translate("TFormDebug",
                                           "O arquivo \"%1\" já existe e não é um arquivo de log da central: ele não "
                                           "foi alterado. Escolha outro nome.")
            .arg(path);
    }
    return QCoreApplication::translate("TFormDebug", "Não foi possível criar o arquivo de log \"%1\": %2.").arg(path, why);
}

}  // namespace

TFormDebug::TFormDebug(PanelSession& session, Dialogs& dialogs, const Clock& clock, QWidget* parent)
    : SecondaryWindow(parent), session_(session), dialogs_(dialogs), clock_(clock)
{
    setObjectName(QStringLiteral("FormDebug"));
    setWindowTitle(tr("Debug"));

    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    QAction* sair = menuBar->addAction(tr("Sair"));
    sair->setObjectName(QStringLiteral("Sair1"));
    connect(sair, &QAction::triggered, this, &QDialog::close);
    QAction* informacoes = menuBar->addAction(tr("Informações"));
    informacoes->setObjectName(QStringLiteral("Informaes1"));
    // The "Informações" action is created but never shown, so the menu bar offers only "Sair".
    informacoes->setVisible(false);
    layout->setMenuBar(menuBar);

    auto* logGrid = new QGridLayout;
    auto* label7 = new QLabel(tr("Salvar dados em arquivo:"), this);
    label7->setObjectName(QStringLiteral("Label7"));
    checkBoxLog_ = new QCheckBox(tr("Sim"), this);
    checkBoxLog_->setObjectName(QStringLiteral("CheckBoxLog"));
    auto* label8 = new QLabel(tr("Nome do arquivo:"), this);
    label8->setObjectName(QStringLiteral("Label8"));
    logFileName_ = new QLabel(this);
    logFileName_->setObjectName(QStringLiteral("NomeArq"));
    logGrid->addWidget(label7, 0, 0);
    logGrid->addWidget(checkBoxLog_, 0, 1);
    logGrid->addWidget(label8, 1, 0);
    logGrid->addWidget(logFileName_, 1, 1);
    logGrid->setColumnStretch(1, 1);
    layout->addLayout(logGrid);

    // The tabs are built before the connections below, which use their widgets.
    controls_ = BuildDebugTabs(this);
    layout->addWidget(controls_.pageControl);

    connect(checkBoxLog_, &QCheckBox::clicked, this, &TFormDebug::CheckBoxLogClick);
    connect(controls_.pageControl, &QTabWidget::currentChanged, this, &TFormDebug::PageControlDebugChange);
    connect(controls_.arm, &QPushButton::clicked, this, &TFormDebug::ArmClick);
    connect(controls_.disarm, &QPushButton::clicked, this, &TFormDebug::DisarmClick);
    DisableWhileJobRuns(session_, {controls_.arm, controls_.disarm});

    // Polls from creation to exit, whether the window is shown or not.
    polling_ = new StatusPollingDriver(session_, clock_, {}, this);
    connect(polling_, &StatusPollingDriver::PageDecoded, this, &TFormDebug::Apply);
    connect(polling_, &StatusPollingDriver::LogStopped, this, &TFormDebug::OnLogStopped);
}

TFormDebug::~TFormDebug() = default;

// The timer's work is the driver's; this only forwards the tick.
void TFormDebug::TimerPollingTimer() { polling_->Tick(); }

// Polling follows the shown tab, so the driver is given the new index.
void TFormDebug::PageControlDebugChange() { polling_->SelectTab(controls_.pageControl->currentIndex()); }

// Returns 0 until the driver has a status header; CheckBoxLogClick uses that to refuse a log
// before the first frame.
std::uint32_t TFormDebug::StatusSerial() const { return polling_->LastHeader() ? polling_->LastHeader()->serial : 0; }

std::uint8_t TFormDebug::LastPageRequested() const { return polling_->LastPageRequested(); }

bool TFormDebug::LogEnabled() const { return polling_->LogEnabled(); }

const QString& TFormDebug::LogFilePath() const { return polling_->LogFilePath(); }

// On opening, every label is reset through the same path a decoded page takes.
void TFormDebug::Opening() { Apply(ShowResetUpdates()); }

void TFormDebug::Apply(const LabelUpdates& updates)
{
    for (const LabelUpdate& update : updates) {
        const QString name = QString::fromStdString(update.name);
        // An update is matched first to a value label, then to a signal picture, and a name in
        // neither is ignored. A label ignores the visibility part, and a picture ignores text and
        // colour.
        if (QLabel* label = controls_.values.value(name)) {
            // Only the parts an update carries are changed, so a text-only update keeps the
            // label's colour.
            if (update.text) label->setText(QString::fromStdString(ShownLabelText(update)));
            if (update.colour) SetTextColour(label, *update.colour);
        } else if (QWidget* picture = controls_.pictures.value(name)) {
            if (update.visible) picture->setVisible(*update.visible);
        }
    }
}

// ---- Arm and disarm ---------------------------------------------------------

void TFormDebug::ArmClick()
{
    SendArmRequest(true);
}

void TFormDebug::DisarmClick()
{
    SendArmRequest(false);
}

void TFormDebug::SendArmRequest(bool arm)
{
    const QString text = controls_.userCode->text();
    // A text that ParseInteger rejects is reported, and nothing is sent.
    const std::optional<std::int32_t> code = ParseInteger(text.toStdString());
    if (!code) {
        dialogs_.ErrorReport(this, messages::NotAnInteger(text));
        return;
    }
    // The first checked radio gives the partition. When neither of the first two is checked, 3 is
    // sent.
    const std::uint8_t partition = controls_.partitions[0]->isChecked() ? 1 : controls_.partitions[1]->isChecked() ? 2 : 3;
    if (arm) {
        session_.Arm(*code, partition);
    } else {
        session_.Disarm(*code, partition);
    }
}

// ---- The log file -----------------------------------------------------------

void TFormDebug::CheckBoxLogClick()
{
    // With no status frame yet there is no serial to name the file by: the
    // tick stays, logging stays off.
    if (!checkBoxLog_->isChecked() || StatusSerial() == 0) {
        // CloseLog runs in both cases, so unticking the box ends a running log.
        polling_->CloseLog();
        return;
    }
    const QString suggested =
        QString::fromStdString(SuggestedLogName(StatusSerial(), ToLocalDateTime(clock_.Now())));
    const QString chosen = dialogs_.SaveFileName(this, suggested);
    if (chosen.isEmpty()) return;

    // The chosen name passes through WithLogExtension, and that path is the one opened, shown and
    // reported.
    const QString path = QString::fromStdString(WithLogExtension(chosen.toStdString()));
    const DiagnosticLogWriter::Status status = polling_->OpenLog(path.toStdString());
    if (status != DiagnosticLogWriter::Status::Ok) {
        // Logging is off, so the box must not claim otherwise.
        checkBoxLog_->setChecked(false);
        // The detail is the driver's last log error, read right after the failed open.
        dialogs_.Error(this, LogOpenFailure(status, path, polling_->LogError()));
        return;
    }
    // Only the file's name is shown, not its folder.
    logFileName_->setText(QFileInfo(path).fileName());
}

// The driver calls this when writing stops. The box is unticked at once, and the message is shown
// later.
void TFormDebug::OnLogStopped(const QString& path, const QString& reason)
{
    const QString message = tr("Não foi possível gravar no arquivo de log \"%1\": %2. O registro foi "
                               "interrompido; os dados já gravados foram mantidos.")
                                .arg(path, reason);
    checkBoxLog_->setChecked(false);
    // Shown once the receive path has returned, so the box does not run
    // inside it while more frames arrive.
    QMetaObject::invokeMethod(
        this, [this, message] { dialogs_.Error(this, message); }, Qt::QueuedConnection);
}
