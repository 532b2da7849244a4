/*
 * Builds the RF sensors tab with four sub-pages: records, enrolment, deletion and radio settings.
 * The tab's edit cycle hooks pass the call on to the sub-page now shown, looked up through
 * cycles_. The enrolment and deletion sub-pages have null entries there, so those hooks do
 * nothing. Block answers concern only the RF communication block, and they go to the radio
 * sub-page. Enrolment and delete-all act at once from their own buttons, outside the cycle.
 */
#include "ui/pages/rf_sensors_page.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include "session/panel_session.h"
#include "ui/common/busy_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/dialogs.h"
#include "ui/pages/rf_radio_sub_page.h"
#include "ui/pages/rf_records_sub_page.h"

namespace {

// The values match the order of the sub-page captions given to AddSubPages.
enum SubPage { Records = 0, Enrol = 1, Delete = 2, Radio = 3 };

}  // namespace

RfSensorsPage::RfSensorsPage(const PageSetup& setup, QWidget* parent) : ConfigPage(setup, parent)
{
    QTabWidget* pages = AddSubPages(
        QStringLiteral("PageControlSensorRF"),
        {tr("Sensores cadastrados"), tr("Cadastrar novo sensor"), tr("Apagar sensor"), tr("Configuração RF")});
    records_ = new RfRecordsSubPage(*this, Session(), *pages->widget(Records));
    BuildEnrol(pages->widget(Enrol));
    BuildDelete(pages->widget(Delete));
    radio_ = new RfRadioSubPage(Session(), *pages->widget(Radio));
    // Indexed by SubPage; the null entries mark sub-pages that have no cycle.
    cycles_ = {records_, nullptr, nullptr, radio_};
}

void RfSensorsPage::BuildEnrol(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    auto* enrol = new QPushButton(tr("Cadastrar novo"), page);
    enrol->setObjectName(QStringLiteral("BtnCadastrarSensorRF"));
    connect(enrol, &QPushButton::clicked, this, &RfSensorsPage::BtnCadastrarSensorRFClick);
    grid->addWidget(enrol, 0, 0);
}

void RfSensorsPage::BuildDelete(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    // Deleting a single record has no command: the button stays without action.
    auto* deleteOne = new QPushButton(tr("Apagar um ID"), page);
    deleteOne->setObjectName(QStringLiteral("Button1"));
    auto* deleteAll = new QPushButton(tr("Apagar todos"), page);
    deleteAll->setObjectName(QStringLiteral("Button2"));
    connect(deleteAll, &QPushButton::clicked, this, &RfSensorsPage::Button2Click);
    // Only delete-all is connected, and it is disabled while a session job runs.
    DisableWhileJobRuns(Session(), {deleteAll});
    grid->addWidget(deleteOne, 0, 0);
    grid->addWidget(deleteAll, 1, 0);
}

RfSubPage* RfSensorsPage::Showing() const
{
    // currentIndex is -1 when there are no sub-pages, and the range check then gives null.
    const int index = SubPages()->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < cycles_.size() ? cycles_[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// ---- The cycle's hooks ----------------------------------------------------------

QList<QWidget*> RfSensorsPage::EditableControls() const
{
    const RfSubPage* showing = Showing();
    return showing ? showing->Controls() : QList<QWidget*>{};  // edit state with nothing to edit
}

// Unlike EditableControls, this gathers the value controls of every cycle, not only the one shown.
QList<QWidget*> RfSensorsPage::ValueControls() const
{
    QList<QWidget*> controls;
    for (const RfSubPage* cycle : cycles_) {
        if (cycle) controls += cycle->Controls();
    }
    return controls;
}

void RfSensorsPage::RequestRead()
{
    if (RfSubPage* showing = Showing()) showing->RequestRead();
}

bool RfSensorsPage::Validate()
{
    RfSubPage* showing = Showing();
    // Fails when no cycle is shown, so the enrolment and deletion sub-pages never pass validation.
    return showing && showing->Validate();
}

std::vector<RangedField> RfSensorsPage::RangedFields() const
{
    const RfSubPage* showing = Showing();
    return showing ? showing->RangedFields() : std::vector<RangedField>{};
}

void RfSensorsPage::RequestWrite()
{
    if (RfSubPage* showing = Showing()) showing->RequestWrite();
}

// ---- Answers -------------------------------------------------------------------

std::vector<std::uint8_t> RfSensorsPage::FilledBlocks() const { return {BlockByte(BlockId::RfCommunication)}; }

// Every block answer is passed to the radio sub-page, which is also the only block listed in
// FilledBlocks.
void RfSensorsPage::Fill(const std::uint8_t* payload, std::size_t length) { radio_->Fill(payload, length); }

// Reports the block form the radio sub-page learned from its last answer.
RfBlockForm RfSensorsPage::RfConfigForm() const { return radio_->Form(); }

// ---- The sub-pages' own buttons -----------------------------------------------

void RfSensorsPage::BtnCadastrarSensorRFClick()
{
    // Enrolment is only requested while the session's port is open.
    if (Session().IsPortOpen()) emit EnrolmentRequested();
}

void RfSensorsPage::Button2Click()
{
    if (!PageDialogs().Question(this, tr("Comando"), tr("Deseja apagar todos os sensores RF cadastrados?"))) {
        return;
    }
    // No port or device check: a closed port drops the frame.
    Session().DeleteAllRfRecords();
    // An empty text clears the status line after the command is handed to the session.
    emit StatusText(QString());
}
