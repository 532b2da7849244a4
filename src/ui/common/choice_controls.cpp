/*
 * Builds the named choice widgets and buttons of the configuration tabs, and reads which listed
 * item a combo box holds. Each maker creates its widget under the given parent, sets its object
 * name and returns it.
 */
#include "ui/common/choice_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QStringList ChoiceItems(const char* context, std::span<const char* const> items)
{
    QStringList list;
    // Each item is looked up in the given context; an item with no translation comes back as its
    // source text.
    for (const char* item : items) list << QCoreApplication::translate(context, item);
    return list;
}

QComboBox* MakeChoiceCombo(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Index -1 leaves the list with no selection, and an editable combo then shows empty text.
    combo->setCurrentIndex(-1);
    return combo;
}

int ChoiceIndex(const QComboBox* combo)
{
    if (!combo->isEditable()) return combo->currentIndex();
    // Exact, case-sensitive match: typed "alarme" finds no item "Alarme" and gives -1. With
    // duplicate items the first match is returned.
    return combo->findText(combo->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

QRadioButton* MakeRadio(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(objectName);
    return radio;
}

QCheckBox* MakeCheck(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(objectName);
    return check;
}

QLabel* MakeNamedLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QPushButton* MakeNamedButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}
