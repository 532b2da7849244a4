/*
 * Runs the read, edit, write and clear cycle every configuration tab shares, plus the tab kind
 * whose sub-pages each have their own block. The constructor wires the four buttons to click
 * handlers that each run inside Guarded, so a ConversionError thrown anywhere in validation, range
 * checks or packing ends that handler with one report. Answers arrive from the session's BlockRead
 * signal, which every tab hears; each tab fills only from blocks its FilledBlocks lists. The write
 * button's enabled state combines editing_ with the lease's busy flag, both in SetEditState and in
 * the busy handler.
 */
#include "ui/pages/config_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/config/integer_text.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/dialogs.h"
#include "ui/common/messages.h"
#include "ui/common/tab_pager.h"

// The base message is fixed; the offending text is kept apart as a QString for the report.
ConversionError::ConversionError(const QString& text) : std::runtime_error("not a valid integer"), text_(text) {}

ConfigPage::ConfigPage(const PageSetup& setup, QWidget* parent)
    : QWidget(parent),
      tabNumber_(setup.tabNumber),
      caption_(setup.caption),
      session_(setup.session),
      dialogs_(setup.dialogs)
{
    const int tabNumber = setup.tabNumber;
    setObjectName(setup.objectName);
    // The tab number makes the names distinct across tabs, e.g. tab 3 gives BtnLer3.
    read_ = MakeNamedButton(QStringLiteral("BtnLer") + QString::number(tabNumber), tr("Ler Config"), this);
    edit_ = MakeNamedButton(QStringLiteral("BtnEditar") + QString::number(tabNumber), tr("Editar Config"), this);
    write_ = MakeNamedButton(QStringLiteral("BtnGravar") + QString::number(tabNumber), tr("Gravar Config"), this);
    clear_ = MakeNamedButton(QStringLiteral("BtnLimpar") + QString::number(tabNumber), tr("Limpar Campos"), this);
    // Every page starts in view state.
    write_->setEnabled(false);
    connect(read_, &QPushButton::clicked, this, &ConfigPage::ReadClick);
    connect(edit_, &QPushButton::clicked, this, &ConfigPage::EditClick);
    connect(write_, &QPushButton::clicked, this, &ConfigPage::WriteClick);
    connect(clear_, &QPushButton::clicked, this, &ConfigPage::ClearClick);
    // Every tab connects, so a block one tab read also fills any other tab that lists it.
    connect(&session_, &PanelSession::BlockRead, this, &ConfigPage::OnBlockRead);
    // While a job talks to the panel, reading and writing here wait.
    connect(&session_.Lease(), &PanelLease::BusyChanged, this, [this](bool busy) {
        // Write also needs edit state, so a job ending never enables it on a tab in view state;
        // edit and clear are left as they are.
        read_->setEnabled(!busy);
        write_->setEnabled(!busy && InEditState());
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {read_, edit_, write_, clear_}) buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
}

bool ConfigPage::InEditState() const { return editing_; }

void ConfigPage::Fill(const std::uint8_t*, std::size_t) {}

void ConfigPage::OnBlockRead(const std::vector<std::uint8_t>& block)
{
    const std::vector<std::uint8_t> filled = FilledBlocks();
    // Matched on the answer's first byte, its block id; a SubPageBlocksPage lists every sub-page's
    // block, so an answer still fills a sub-page that is not showing.
    if (std::find(filled.begin(), filled.end(), block.front()) != filled.end()) Fill(block.data(), block.size());
}

QTabWidget* ConfigPage::AddSubPages(const QString& objectName, const QStringList& captions)
{
    subPages_ = new QTabWidget(this);
    subPages_->setObjectName(objectName);
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget(subPages_);
        page->setObjectName(objectName + QStringLiteral("Page") + QString::number(i));
        subPages_->addTab(page, captions[i]);
    }
    // Any change of sub-page leaves edit state (OnSubPageChanged).
    connect(subPages_, &QTabWidget::currentChanged, this, &ConfigPage::OnSubPageChanged);
    new TabPager(*subPages_);
    body_->addWidget(subPages_, 1);
    return subPages_;
}

// ---- The cycle ----------------------------------------------------------------

void ConfigPage::ReadClick()
{
    Guarded([this] {
        // A blockless tab ignores the click before even checking the port.
        if (Kind() == Cycle::None) return;
        if (!session_.IsPortOpen()) {
            dialogs_.Error(this, messages::PortNotOpen());
            return;
        }
        RequestRead();
    });
}

void ConfigPage::RequestRead()
{
    // A tab with no block to read sends nothing.
    if (const std::optional<std::uint8_t> block = ReadBlockId()) session_.ReadBlock(*block);
}

void ConfigPage::RequestWrite()
{
    const std::optional<std::vector<std::uint8_t>> payload = Pack();
    // An empty payload is treated like no payload: nothing is sent.
    if (payload && !payload->empty()) session_.WriteBlock(*payload);
}

void ConfigPage::EditClick()
{
    Guarded([this] {
        if (Kind() != Cycle::Full) return;
        if (!session_.IsPortOpen()) {
            dialogs_.Error(this, messages::PortNotOpen());
            return;
        }
        // A second click while editing changes nothing.
        if (InEditState()) return;
        SetEditState(true);
        for (QWidget* control : EditableControls()) control->setEnabled(true);
    });
}

void ConfigPage::WriteClick()
{
    Guarded([this] {
        if (Kind() == Cycle::None) return;
        // Checked before the kind, so a ReadOnly tab's write button reports a missing device and
        // then stops.
        if (!session_.IsEquipmentConnected()) {
            dialogs_.Error(this, messages::DeviceNotConnected());
            return;
        }
        if (Kind() != Cycle::Full || !InEditState()) return;
        // Validation and every range check pass before edit state is left; any failure leaves the
        // tab editing with its fields unlocked.
        if (!Validate()) return;
        for (const RangedField& ranged : RangedFields()) {
            if (!CheckRange(ranged.edit, ranged.field)) return;
        }
        SetEditState(false);
        // What edit unlocked: a tab with one block per sub-page locks only
        // the showing sub-page's controls.
        for (QWidget* control : EditableControls()) control->setEnabled(false);
        // Locking the focused field (or the write button) would hand the
        // focus on to "Limpar Campos", where the next Space empties the form.
        (edit_->isEnabled() ? edit_ : read_)->setFocus(Qt::OtherFocusReason);
        // SetEditState(false) has already disabled "Gravar", so the same write cannot be sent
        // twice.
        RequestWrite();
    });
}

void ConfigPage::ClearClick()
{
    Guarded([this] {
        if (Kind() != Cycle::Full) return;
        // Clearing leaves edit state as it is.
        for (QWidget* control : ClearableControls()) ClearControl(control);
    });
}

void ConfigPage::ClearOtherPanelValues()
{
    if (Kind() == Cycle::None) return;
    SetEditState(false);
    // ValueControls covers every sub-page, not only the showing one.
    for (QWidget* control : ValueControls()) {
        ClearControl(control);
        control->setEnabled(false);
    }
}

void ConfigPage::OnSubPageChanged()
{
    if (Kind() == Cycle::None) return;
    // Only the state changes: controls unlocked on the sub-page left are not locked again here.
    SetEditState(false);
}

void ConfigPage::SetEditState(bool editing)
{
    editing_ = editing;
    // While a job runs, write stays disabled even in edit state; the busy handler enables it again
    // when the job ends.
    write_->setEnabled(editing && !session_.Lease().Busy());
    edit_->setEnabled(!editing);
}

void ConfigPage::Guarded(const std::function<void()>& handler)
{
    try {
        // Only ConversionError is caught; any other exception leaves the handler.
        handler();
    } catch (const ConversionError& error) {
        dialogs_.ErrorReport(this, messages::NotAnInteger(error.Text()));
    }
}

// ---- Helpers --------------------------------------------------------------------

void ConfigPage::Fail(QWidget* focus, const QString& message)
{
    // The focus moves first, so when the box closes the field in question has it.
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    dialogs_.Error(this, message);
}

std::int32_t ConfigPage::ToInteger(const QLineEdit* field)
{
    const QString text = field->text();
    const std::optional<std::int32_t> value = ParseInteger(text.toStdString());
    // Text that ParseInteger refuses throws, carrying the text for the report.
    if (!value) throw ConversionError(text);
    return *value;
}

bool ConfigPage::CheckRange(QLineEdit* field, NumericField which)
{
    const FieldRange& range = RangeOf(which);
    // With an undocumented range, text that is no number gives no value, e.g. "abc" returns true
    // and the packing refuses it later.
    const std::optional<std::int32_t> value =
        range.documented ? ToInteger(field) : ParseInteger(field->text().toStdString());
    if (!value || range.Contains(*value)) return true;
    Fail(field, messages::ValueOutOfRange());
    return false;
}

void ConfigPage::ShowNumber(QLineEdit* field, std::int64_t value) { field->setText(QString::number(value)); }

SubPageBlocksPage::SubPageBlocksPage(const PageSetup& setup, const QString& subPagesName, const QStringList& captions,
                                     std::vector<BlockId> blocks, QWidget* parent)
    : ConfigPage(setup, parent), blocks_(std::move(blocks)), subPageControls_(blocks_.size())
{
    // Added here, so a derived constructor finds SubPages() ready.
    AddSubPages(subPagesName, captions);
}

std::vector<std::uint8_t> SubPageBlocksPage::FilledBlocks() const
{
    std::vector<std::uint8_t> ids;
    // In notebook order, one id per sub-page.
    for (BlockId block : blocks_) ids.push_back(BlockByte(block));
    return ids;
}

std::optional<std::uint8_t> SubPageBlocksPage::ReadBlockId() const { return SubPageBlock(blocks_, SubPages()->currentIndex()); }

QList<QWidget*> SubPageBlocksPage::EditableControls() const
{
    const int index = SubPages()->currentIndex();
    // No showing sub-page (-1) or one without a list gives no controls, so edit unlocks nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= subPageControls_.size()) return {};
    return subPageControls_[static_cast<std::size_t>(index)];
}

void ClearControl(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Index -1 leaves the combo with no selection.
        combo->setCurrentIndex(-1);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        // An exclusive radio button cannot be unchecked while exclusive.
        QButtonGroup* group = radio->group();
        // Both kinds of exclusivity are lifted and then restored to their earlier values, so the
        // pair behaves exclusively again after the uncheck.
        const bool groupExclusive = group && group->exclusive();
        const bool autoExclusive = radio->autoExclusive();
        if (group) group->setExclusive(false);
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(autoExclusive);
        if (group) group->setExclusive(groupExclusive);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(false);
    }
}
