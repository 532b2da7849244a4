/*
 * Builds the diagnostics window's tab set from the core's status tab table, one tab per entry.
 * Each tab is a group box whose grid pairs a translated caption with a named value label, and
 * every label starts as the core's "no information" text in blue. The value labels and the six
 * signal pictures are collected in DebugControls under their object names, so later status updates
 * can find them by name. The backup-cellular tab also gets the arm and disarm controls below its
 * rows.
 */
#include "ui/diagnostics/debug_tabs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "core/diagnostics/label_update.h"
#include "core/diagnostics/modem_pages.h"
#include "core/diagnostics/status_polling.h"
#include "core/diagnostics/status_tabs.h"
#include "ui/common/field_layout.h"
#include "ui/common/tab_pager.h"
#include "ui/common/shown_colour.h"
#include "ui/diagnostics/signal_picture.h"

namespace {

// Translates in the diagnostics window's context, the same context in which the partition captions
// are marked with QT_TRANSLATE_NOOP.
QString Tr(const char* source) { return QCoreApplication::translate("TFormDebug", source); }

// One caption and value place of a tab, in the table's order.
struct ValueRow {
    QString name;  // the value label; empty for the signal pictures' row
    QString caption;
};

// A tab holding one group box; a tab with rows lists caption and value label
// side by side, in two columns when it is long.
QGridLayout* AddTab(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(page);
    layout->addWidget(group);
    layout->addStretch();
    tabs->addTab(page, caption);
    // The grid is installed on the group box, so grid->parentWidget() is the group and the widgets
    // added through it become its children.
    return new QGridLayout(group);
}

void AddRows(QGridLayout* grid, const std::vector<ValueRow>& rows, DebugControls& controls, int perColumn)
{
    QWidget* parent = grid->parentWidget();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ValueRow& row = rows[static_cast<std::size_t>(i)];
        // Rows fill a column downwards and then move two grid columns right, one for the caption
        // and one for the value. With 12 per column, row index 13 goes to grid row 1, columns 2
        // and 3.
        const int r = i % perColumn;
        const int c = 2 * (i / perColumn);
        // An empty caption leaves the caption cell empty.
        if (!row.caption.isEmpty()) AddLabel(grid, r, c, row.caption, parent);
        if (row.name.isEmpty()) {
            // The six signal pictures share one place; the page shows one of them.
            for (int bars = 0; bars <= 5; ++bars) {
                // Each picture is stored under its own core-given name, so an update naming one
                // shows or hides only that picture.
                const QString name = QString::fromStdString(SignalPictureName(bars));
                auto* picture = new SignalPicture(name, bars, parent);
                grid->addWidget(picture, r, c + 1, Qt::AlignLeft);
                controls.pictures.insert(name, picture);
            }
            continue;
        }
        // Every value label starts with the core's "no information" text and is kept under its
        // object name for Apply to find.
        auto* value = new QLabel(QCoreApplication::translate(kStatusValuesContext, kNoInformation), parent);
        value->setObjectName(row.name);
        SetTextColour(value, TextColour::Blue);
        value->setMinimumWidth(180);
        grid->addWidget(value, r, c + 1);
        controls.values.insert(row.name, value);
    }
}

// Adds three grid rows starting at the given row: the user code edit with a prefilled code, the
// three partition radio buttons, and the arm and disarm buttons.
void AddArmControls(QGridLayout* grid, int row, DebugControls& controls)
{
    QWidget* parent = grid->parentWidget();
    controls.userCode =
        AddEditRow(grid, row, QStringLiteral("Edit1"), QCoreApplication::translate("TFormDebug", "Senha usuário:"), {}, 4, parent);
    controls.userCode->setText(QStringLiteral("1234"));

    auto* partitionCaption = AddLabel(grid, row + 1, 0, QCoreApplication::translate("TFormDebug", "Partição:"), parent);
    partitionCaption->setObjectName(QStringLiteral("Label24"));
    // The three radios share the group box as parent and are its only radio buttons, so they
    // exclude each other. The first one starts checked.
    auto* partitionRow = new QHBoxLayout;
    const char* captions[3] = {QT_TRANSLATE_NOOP("TFormDebug", "Um"), QT_TRANSLATE_NOOP("TFormDebug", "Dois"),
                               QT_TRANSLATE_NOOP("TFormDebug", "Tres")};
    for (int i = 0; i < 3; ++i) {
        controls.partitions[i] = new QRadioButton(Tr(captions[i]), parent);
        controls.partitions[i]->setObjectName(QStringLiteral("CheckParticao%1").arg(i + 1));
        partitionRow->addWidget(controls.partitions[i]);
    }
    controls.partitions[0]->setChecked(true);
    partitionRow->addStretch();
    // Layouts go in column 1, beside the captions in column 0, so they line up with the first
    // column's value labels.
    grid->addLayout(partitionRow, row + 1, 1);

    controls.arm = new QPushButton(QCoreApplication::translate("TFormDebug", "Armar"), parent);
    controls.arm->setObjectName(QStringLiteral("Button1"));
    controls.disarm = new QPushButton(QCoreApplication::translate("TFormDebug", "Desarmar"), parent);
    controls.disarm->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(controls.arm);
    buttons->addWidget(controls.disarm);
    buttons->addStretch();
    grid->addLayout(buttons, row + 2, 1);
}

}  // namespace

// Returns the widgets a window needs by pointer. All of them belong to the tab widget created
// under parent.
DebugControls BuildDebugTabs(QWidget* parent)
{
    // Rows per column of each tab, in the tabs' order: a long tab takes two.
    constexpr int kRowsPerColumn[kDebugTabCount] = {12, 9, 12, 12, 12, 12, 10, 12, 12, 12, 12, 12, 12, 8};
    DebugControls controls;
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("PageControlDebug"));
    controls.pageControl = tabs;

    // The table is indexed up to kDebugTabCount without a bounds check, so it must hold at least
    // that many entries.
    const std::vector<StatusTab>& contents = StatusTabs();
    for (int index = 0; index < kDebugTabCount; ++index) {
        const StatusTab& tab = contents[static_cast<std::size_t>(index)];
        QGridLayout* grid = AddTab(tabs, QCoreApplication::translate(kStatusTabsContext, tab.source));
        // A tab with no fields stays an empty group box.
        if (tab.fields.empty()) continue;
        std::vector<ValueRow> rows;
        for (const StatusField& field : tab.fields) {
            // Translated here, in the table's context, with the sensor's or
            // keypad's number put where the language wants it.
            QString caption = QCoreApplication::translate(kStatusFieldsContext, field.source);
            // Only fields with a nonzero number fill %1: a caption holding %1 with number 3 shows
            // 3 in its place.
            if (field.number != 0) caption = caption.arg(field.number);
            rows.push_back({QString::fromStdString(field.name), caption});
        }
        AddRows(grid, rows, controls, kRowsPerColumn[index]);
        // The arm controls start at grid row N, where N is the tab's field count. That row lies
        // past every field row however the fields are split into columns.
        if (index == static_cast<int>(DebugTab::BackupCelular)) {
            AddArmControls(grid, static_cast<int>(rows.size()), controls);
        }
    }
    // Fourteen captions do not fit the window's width: page by whole tabs.
    new TabPager(*tabs);
    // The struct holds plain pointers; the widgets are owned through the Qt parent chain.
    return controls;
}
