/*
 * Runs the enrolment window for a new RF sensor: kind, key fob button functions, zone and user
 * numbers, a status line and Start/Stop/Exit commands. The work belongs to an EnrolmentDriver. It
 * reads the window through Settings when it needs the values and reports back through Effects,
 * which Apply turns into status text and the running state. The Start button also follows the
 * session lease's busy state. Both ways of closing, the close box or "Sair" and the Escape key,
 * ask the driver's CanClose first. FormShow resets the driver and controls each time the window is
 * shown.
 */
#include "ui/rf/form_cadastro.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/rf/rf_sensor_fields.h"
#include "core/rf/rf_sensor_record.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/field_layout.h"
#include "ui/common/shown_colour.h"

namespace {

// The length passed to MakeEdit for the zone and user fields.
constexpr int kNumberLength = 5;

// The window's size is fixed to its layout, and a fixed-size layout does not
// ask a wrapping label how high its text is at the width it got: a message of
// two lines would overlap the commands below, or push them off the window.
// This label says so itself, whatever the language makes of the message.
class WrappingStatus final : public QLabel {
public:
    using QLabel::QLabel;
    // Until the label has a width (0 before its first layout) the plain hint stands. After that,
    // the height is raised to what the text needs at that width, e.g. two lines of text at the
    // current width make the hint two lines tall.
    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        if (width() > 0) size.setHeight(std::max(size.height(), heightForWidth(width())));
        return size;
    }
};

}  // namespace

TFormCadastro::TFormCadastro(PanelSession& session, Dialogs&, QWidget* parent)
    : SecondaryWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("FormCadastro"));
    setWindowTitle(tr("Cadastro novo sensor"));
    // Fixed single border with the system menu and the minimise box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);

    auto* kindGroup = new QGroupBox(tr("Tipo de sensor a ser cadastrado:"), this);
    auto* kindColumn = new QVBoxLayout(kindGroup);
    pir_ = MakeRadio(QStringLiteral("TipoSensorPresenca"),
                     QCoreApplication::translate("RfSensors", kSensorKindItems[0]), kindGroup);
    door_ = MakeRadio(QStringLiteral("TipoSensorPorta"), QCoreApplication::translate("RfSensors", kSensorKindItems[1]),
                      kindGroup);
    keyFob_ = MakeRadio(QStringLiteral("TipoSensorChaveiro"),
                        QCoreApplication::translate("RfSensors", kSensorKindItems[2]), kindGroup);
    // clicked is emitted only on user action, not by setChecked, so the kind set in code below and
    // in FormShow does not run FollowKind; FormShow disables the combos itself.
    for (QRadioButton* kind : {pir_, door_, keyFob_}) {
        kindColumn->addWidget(kind);
        connect(kind, &QRadioButton::clicked, this, &TFormCadastro::FollowKind);
    }
    pir_->setChecked(true);
    layout->addWidget(kindGroup);

    auto* buttonGroup = new QGroupBox(tr("Funções dos botões do chaveiro:"), this);
    auto* buttonGrid = new QGridLayout(buttonGroup);
    const QStringList items = ChoiceItems("RfSensors", kButtonFunctionItems);
    // Three combos, one per key fob button; Settings reads them by the same index.
    for (int i = 0; i < 3; ++i) {
        AddLabel(buttonGrid, i, 0, tr("Botão %1:").arg(i + 1), buttonGroup);
        QComboBox* combo = MakeChoiceCombo(QStringLiteral("ConfigBotao%1").arg(i + 1), items, buttonGroup);
        buttonGrid->addWidget(combo, i, 1);
        buttons_[static_cast<std::size_t>(i)] = combo;
    }
    layout->addWidget(buttonGroup);

    auto* numberGroup = new QGroupBox(tr("Numero da zona / ID usuário"), this);
    auto* numberGrid = new QGridLayout(numberGroup);
    AddLabel(numberGrid, 0, 0, tr("Zona:"), numberGroup);
    zone_ = MakeEdit(QStringLiteral("ConfigZona"), kNumberLength, numberGroup);
    zone_->setText(QStringLiteral("5"));
    numberGrid->addWidget(zone_, 0, 1);
    AddLabel(numberGrid, 1, 0, tr("Usuário:"), numberGroup);
    user_ = MakeEdit(QStringLiteral("ConfigUsuario"), kNumberLength, numberGroup);
    user_->setText(QStringLiteral("1"));
    numberGrid->addWidget(user_, 1, 1);
    layout->addWidget(numberGroup);

    auto* statusGroup = new QGroupBox(tr("Status:"), this);
    auto* statusRow = new QHBoxLayout(statusGroup);
    status_ = new WrappingStatus(statusGroup);
    status_->setObjectName(QStringLiteral("LabelSts"));
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    status_->setWordWrap(true);
    SetTextColour(status_, TextColour::Blue);
    statusRow->addWidget(status_);
    layout->addWidget(statusGroup);

    auto* commandGroup = new QGroupBox(tr("Comandos:"), this);
    auto* commandRow = new QHBoxLayout(commandGroup);
    start_ = MakeNamedButton(QStringLiteral("BtnIniciar"), tr("Iniciar"), commandGroup);
    stop_ = MakeNamedButton(QStringLiteral("BtnParar"), tr("Parar"), commandGroup);
    exit_ = MakeNamedButton(QStringLiteral("BtnSair"), tr("Sair"), commandGroup);
    // Stop waits until the driver reports a start through Effects.
    stop_->setEnabled(false);
    connect(start_, &QPushButton::clicked, this, &TFormCadastro::BtnIniciarClick);
    connect(stop_, &QPushButton::clicked, this, &TFormCadastro::BtnPararClick);
    // "Sair" goes through close() and so through closeEvent's CanClose check.
    connect(exit_, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton* button : {start_, stop_, exit_}) commandRow->addWidget(button);
    layout->addWidget(commandGroup);

    // Settings is passed as a callback, so the driver reads the controls when it asks, not when it
    // is built.
    driver_ = new EnrolmentDriver(session, [this] { return Settings(); }, {}, this);
    connect(driver_, &EnrolmentDriver::Effects, this, &TFormCadastro::Apply);
    // Another user of the lease can free or take the panel while the window is open, and Start
    // must follow.
    connect(&session.Lease(), &PanelLease::BusyChanged, this, &TFormCadastro::FollowStart);

    // Fixes the window to the layout's size; WrappingStatus keeps a multi-line status from
    // overlapping the commands.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFormCadastro::~TFormCadastro() = default;

// ---- Showing and closing ------------------------------------------------------

void TFormCadastro::Opening()
{
    // With no primary screen the window keeps its position. Otherwise it is centred: a 1920x1040
    // work area and a 400x300 window give the top-left (760, 370).
    FormShow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TFormCadastro::FormShow()
{
    // running_ is cleared before FollowStart, which reads it.
    driver_->Reset();
    status_->clear();
    running_ = false;
    FollowStart();
    stop_->setEnabled(false);
    pir_->setChecked(true);
    for (QComboBox* combo : buttons_) {
        combo->setEnabled(false);
        // Index -1 leaves each combo showing no function until the user picks one.
        combo->setCurrentIndex(-1);
    }
}

void TFormCadastro::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery: never while a process runs, by "Sair" or the close box.
    if (!driver_->CanClose()) {
        // Ignoring the event keeps the window open while the driver says it cannot close.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFormCadastro::reject()
{
    // Escape closes a dialog without a close event: the same rule holds.
    if (!driver_->CanClose()) return;
    // The driver hears of the close before the dialog is hidden.
    driver_->OnClosed();
    QDialog::reject();
}

// ---- Controls -----------------------------------------------------------------

void TFormCadastro::FollowKind()
{
    // Only a key fob has buttons; their selections stay either way.
    for (QComboBox* combo : buttons_) combo->setEnabled(keyFob_->isChecked());
}

// The kind starts at the struct's default; the buttons are checked in turn, so if several read
// checked the last one wins.
EnrolmentSettings TFormCadastro::Settings() const
{
    EnrolmentSettings settings;
    if (pir_->isChecked()) settings.kind = SensorKind::Pir;
    if (door_->isChecked()) settings.kind = SensorKind::Door;
    if (keyFob_->isChecked()) settings.kind = SensorKind::KeyFob;
    // The button functions are read whatever the kind, even when their combos are disabled.
    for (std::size_t i = 0; i < buttons_.size(); ++i) settings.buttonItems[i] = ChoiceIndex(buttons_[i]);
    // Zone and user go to the driver as raw text.
    settings.zoneText = zone_->text().toStdString();
    settings.userText = user_->text().toStdString();
    return settings;
}

void TFormCadastro::BtnIniciarClick() { driver_->Start(); }

void TFormCadastro::BtnPararClick() { driver_->Stop(); }

void TFormCadastro::TimerProcessoTimer() { driver_->Tick(); }

// Start is enabled only when no enrolment runs here and the lease is not busy.
void TFormCadastro::FollowStart() { start_->setEnabled(!running_ && !session_.Lease().Busy()); }

// While running, Start is off, Stop is on and the zone and user fields are locked; the kind and
// button controls are not touched.
void TFormCadastro::SetRunning(bool running)
{
    running_ = running;
    FollowStart();
    stop_->setEnabled(running);
    zone_->setEnabled(!running);
    user_->setEnabled(!running);
}

void TFormCadastro::Apply(const EnrolmentEffects& effects)
{
    // Each part of the effects is optional: the status sets colour before text, and when both
    // started and ended come together, ended is applied last and the window ends up idle.
    if (effects.status) {
        SetTextColour(status_, effects.status->colour);
        status_->setText(QString::fromStdString(effects.status->text));
    }
    if (effects.started) SetRunning(true);
    if (effects.ended) SetRunning(false);
}
