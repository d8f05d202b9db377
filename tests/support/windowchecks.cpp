#include "support/windowchecks.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace WindowChecks {

namespace {

QString Describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        text = edit->text();
    else if (auto *box = qobject_cast<const QGroupBox *>(w))
        text = box->title();
    QString where = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        where += QLatin1Char(' ') + w->objectName();
    if (!text.isEmpty())
        where += QStringLiteral(" '") + text.left(40) + QLatin1Char('\'');
    return where;
}

bool Shown(const QWidget *w, const QWidget *window)
{
    return w->window() == window && w->isVisible() && !w->size().isEmpty();
}

// The control a focus or name belongs to: a spin box's or combo box's own
// line edit stands for its owner.
QWidget *Owner(QWidget *w)
{
    while (QWidget *parent = w->parentWidget()) {
        const bool inner = parent->focusProxy() == w
                           || (qobject_cast<QLineEdit *>(w)
                               && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)));
        if (!inner)
            break;
        w = parent;
    }
    return w;
}

// A control that takes input or shows a figure the keyboard must reach.
bool IsField(const QWidget *w)
{
    if (qobject_cast<const QHeaderView *>(w))
        return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// The mnemonic of a text ("&Name" gives 'n'); none for "&&" or no '&'.
QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString WithoutMnemonic(QString text)
{
    static const QString marker = QStringLiteral("\x01");
    text.replace(QStringLiteral("&&"), marker);
    text.remove(QLatin1Char('&'));
    return text.replace(marker, QStringLiteral("&"));
}

// The layout that holds w directly, searched from its parent's.
QLayout *HoldingLayout(QLayout *layout, const QWidget *w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout *found = HoldingLayout(item->layout(), w))
            return found;
    }
    return nullptr;
}

QWidget *FirstWidget(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (item->widget())
        return item->widget();
    if (QLayout *inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (QWidget *w = FirstWidget(inner->itemAt(i)))
                return w;
    return nullptr;
}

// What stands after the label in its layout: the field of its form row,
// the cell to its right (else below) in a grid, the next item in a box.
QWidget *Neighbour(QLabel *label)
{
    QLayout *layout = label->parentWidget() ? HoldingLayout(label->parentWidget()->layout(), label) : nullptr;
    if (!layout)
        return nullptr;
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(label, &row, &role);
        if (role == QFormLayout::LabelRole)
            return FirstWidget(form->itemAt(row, QFormLayout::FieldRole));
        return row + 1 < form->rowCount() ? FirstWidget(form->itemAt(row + 1, QFormLayout::SpanningRole)) : nullptr;
    }
    const int index = layout->indexOf(label);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rows, columns;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (QWidget *right = FirstWidget(grid->itemAtPosition(row, column + columns)))
            return right;
        return FirstWidget(grid->itemAtPosition(row + rows, column));
    }
    return index + 1 < layout->count() ? FirstWidget(layout->itemAt(index + 1)) : nullptr;
}

// The field a widget stands for: itself, or what it hands its focus to.
QWidget *FieldOf(QWidget *w)
{
    while (w && !IsField(w) && w->focusProxy())
        w = w->focusProxy();
    return w && IsField(w) ? w : nullptr;
}

// A caption that ends in a colon names what follows it.
bool NamesAField(const QLabel *label)
{
    return WithoutMnemonic(label->text()).trimmed().endsWith(QLatin1Char(':'));
}

// A label in a form's label column names its row's field, colon or not.
bool InLabelColumn(QLabel *label)
{
    auto *form = label->parentWidget()
                     ? qobject_cast<QFormLayout *>(HoldingLayout(label->parentWidget()->layout(), label))
                     : nullptr;
    if (!form)
        return false;
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(label, &row, &role);
    return role == QFormLayout::LabelRole;
}

bool TakesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
}

// A control of its own, rather than a box of controls that hands on its focus.
bool IsControl(const QWidget *w)
{
    if (IsField(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QTabBar *>(w))
        return true;
    const QList<QWidget *> inside = w->findChildren<QWidget *>();
    return std::none_of(inside.begin(), inside.end(), [](const QWidget *c) { return TakesTab(c); });
}

// A figure to read: Tab reaches it, Alt and a letter need not.
bool ReadOnly(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return spin->isReadOnly();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return memo->isReadOnly();
    if (auto *memo = qobject_cast<const QTextEdit *>(w))
        return memo->isReadOnly();
    return false;
}

QString Cut(const QWidget *w, const QSize &needed, const QRect &room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: needs %2x%3, has %4x%5")
        .arg(Describe(w))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString CutLabel(QLabel *label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return {};
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->wordWrap()) {
        const int height = label->heightForWidth(label->width());
        return Cut(label, QSize(room.width(), height - label->height() + room.height()), room);
    }
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    return Cut(label, label->fontMetrics().size(flags, label->text()), room);
}

QString CutLineEdit(QLineEdit *edit)
{
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    // A line edit keeps two pixels beside its text and one above and below.
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    const QFontMetrics fm = edit->fontMetrics();
    // A read-only field may elide a long text in the middle when the whole
    // text is its tooltip and what a screen reader reads of it.
    const QString shown = edit->text();
    const QChar ellipsis(0x2026);
    if (edit->isReadOnly() && shown.contains(ellipsis)) {
        const QString whole = edit->toolTip();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        const bool kept = whole.size() > shown.size() && whole.startsWith(shown.section(ellipsis, 0, 0))
                          && whole.endsWith(shown.section(ellipsis, -1)) && accessible
                          && accessible->text(QAccessible::Description) == whole;
        if (!kept)
            return Describe(edit) + QStringLiteral(": elided without its whole text in the tooltip and description");
    }
    return Cut(edit, QSize(fm.horizontalAdvance(shown) + 1, fm.height()), room);
}

QString CutComboBox(QComboBox *combo)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    QSize needed = combo->fontMetrics().size(0, combo->currentText());
    if (!option.currentIcon.isNull())
        needed.rwidth() += option.iconSize.width() + 4;
    return Cut(combo, needed, room);
}

QString CutButton(QAbstractButton *button)
{
    if (button->text().isEmpty())
        return {};
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return Cut(button, tool->sizeHint(), tool->rect());
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (!option.icon.isNull())
        needed.rwidth() += option.iconSize.width() + 4;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    return Cut(button, needed, button->style()->subElementRect(contents, &option, button));
}

QString CutGroupBoxTitle(QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style makes the title's room as wide as its text; the box cuts
    // what of it lies outside.
    return Cut(box, title.size(), title.intersected(box->rect()));
}

QStringList CutTabs(QTabBar *bar)
{
    QStringList cut;
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        QSize needed = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i));
        needed.rwidth() += space;
        if (!bar->tabIcon(i).isNull())
            needed.rwidth() += bar->iconSize().width() + 4;
        const QRect room = bar->tabRect(i).intersected(bar->rect());
        const QString problem = Cut(bar, needed, QRect(room.topLeft(), QSize(room.width(), needed.height())));
        if (!problem.isEmpty())
            cut << problem + QStringLiteral(" (tab '%1')").arg(bar->tabText(i));
    }
    return cut;
}

} // namespace

QStringList ForEachPage(QWidget *window, const std::function<QStringList(QWidget *)> &check)
{
    QStringList found;
    const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    if (tabs.isEmpty())
        found = check(window);
    for (QTabWidget *tab : tabs) {
        const int current = tab->currentIndex();
        for (int i = 0; i < tab->count(); ++i) {
            if (!tab->isTabEnabled(i) || !tab->isTabVisible(i))
                continue;
            tab->setCurrentIndex(i);
            QApplication::processEvents();
            if (tab->isVisible())
                found += check(window);
        }
        tab->setCurrentIndex(current);
        QApplication::processEvents();
    }
    found.removeDuplicates();
    return found;
}

QStringList UnnamedControls(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!Shown(w, window) || !TakesTab(w) || w->focusProxy())
            continue;
        QWidget *owner = Owner(w);
        if (!IsControl(owner))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(owner);
        if (!accessible) {
            found << Describe(owner) + QStringLiteral(": no accessible interface");
            continue;
        }
        QString name = accessible->text(QAccessible::Name);
        // A tab bar reads as its current tab.
        if (auto *bar = qobject_cast<QTabBar *>(owner); bar && name.isEmpty())
            name = bar->tabText(bar->currentIndex());
        if (name.trimmed().isEmpty())
            found << Describe(owner) + QStringLiteral(": no accessible name");
    }
    found.removeDuplicates();
    return found;
}

QStringList LabelsWithoutBuddy(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!Shown(label, window) || !(NamesAField(label) || InLabelColumn(label)))
            continue;
        QWidget *field = FieldOf(Neighbour(label));
        if (!field || !field->isVisible())
            continue;
        QWidget *buddy = label->buddy();
        if (!buddy)
            found << Describe(label) + QStringLiteral(": no buddy; it names ") + Describe(field);
        else if (FieldOf(buddy) != field)
            found << Describe(label) + QStringLiteral(": its buddy is ") + Describe(buddy) + QStringLiteral(", not ")
                         + Describe(field);
    }
    return found;
}

QStringList TabOrderGaps(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("the window does not become active")};
    QWidget *start = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (Shown(w, window) && TakesTab(w)) {
            start = w;
            break;
        }
    }
    if (!start)
        return {QStringLiteral("no control takes the focus")};
    start->setFocus(Qt::TabFocusReason);
    QSet<QWidget *> reached{Owner(start)};
    QWidget *at = QApplication::focusWidget();
    QStringList found;
    for (int presses = 0; presses < 500 && at; ++presses) {
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (next && (next == start || Owner(next) == Owner(start)))
            break;
        if (next == at) {
            found << Describe(Owner(at)) + QStringLiteral(": keeps Tab");
            break;
        }
        at = next;
        if (!at || at == start || Owner(at) == Owner(start))
            break;
        reached.insert(Owner(at));
    }
    if (!at)
        found << QStringLiteral("Tab leaves no control with the focus");
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w != Owner(w) || !IsField(w) || !Shown(w, window) || !w->isEnabled())
            continue;
        if (!reached.contains(w))
            found << Describe(w) + QStringLiteral(": Tab never reaches it");
    }
    return found;
}

QStringList DuplicateMnemonics(QWidget *window)
{
    QMap<QChar, QStringList> owners;
    const auto add = [&](const QString &text, const QString &where) {
        const QChar key = Mnemonic(text);
        if (!key.isNull())
            owners[key] << where;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!Shown(w, window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text(), Describe(w));
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            add(label->text(), Describe(w));
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add(box->title(), Describe(w));
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < bar->count(); ++i)
                add(bar->tabText(i), QStringLiteral("tab '%1'").arg(bar->tabText(i)));
        else if (auto *menus = qobject_cast<QMenuBar *>(w))
            for (QAction *action : menus->actions())
                add(action->text(), QStringLiteral("menu '%1'").arg(action->text()));
    }
    QStringList found;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            found << QStringLiteral("Alt+%1: %2").arg(it.key().toUpper(), it.value().join(QStringLiteral(", ")));
    return found;
}

QStringList MissingMnemonics(QWidget *window)
{
    QStringList found;
    const auto needsOne = [](const QString &text) {
        return Mnemonic(text).isNull() && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!Shown(w, window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (qobject_cast<QToolButton *>(button) || !TakesTab(button))
                continue;
            auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
            if (box && box->standardButton(button) != QDialogButtonBox::NoButton)
                continue;
            if (needsOne(button->text()))
                found << Describe(button) + QStringLiteral(": no mnemonic");
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->buddy() && label->textFormat() != Qt::RichText
                                                           && !Mnemonic(label->text()).isNull()) {
            found << Describe(label) + QStringLiteral(": shows its '&', having no buddy");
        } else if (label && label->buddy() && needsOne(label->text())) {
            const QWidget *field = FieldOf(label->buddy());
            if (!field || ReadOnly(field))
                continue;
            found << Describe(label) + QStringLiteral(": no mnemonic for its buddy");
        }
    }
    return found;
}

QStringList CutTexts(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!Shown(w, window))
            continue;
        QString problem;
        if (auto *label = qobject_cast<QLabel *>(w))
            problem = CutLabel(label);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            problem = CutLineEdit(edit);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            problem = CutComboBox(combo);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            problem = CutButton(button);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            problem = CutGroupBoxTitle(box);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            found += CutTabs(bar);
        if (!problem.isEmpty())
            found << problem;
    }
    return found;
}

} // namespace WindowChecks
