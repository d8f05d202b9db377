#pragma once

// Checks that look at a shown window as a keyboard or screen-reader user,
// and as a user of a large scale factor, meets it. Each returns what it
// found wrong, one line per control ("QLineEdit 'TestDateEdit': ..."),
// empty when all is well. They look at what is visible now; ForEachPage
// shows every page of the window's tab widgets in turn.

#include <QStringList>
#include <QWidget>

#include <functional>

namespace WindowChecks {

// Runs check with each page of each tab widget of the window current in
// turn (once when there is none) and gathers what it found.
QStringList ForEachPage(QWidget *window, const std::function<QStringList(QWidget *)> &check);

// A control the keyboard reaches whose accessible name is empty.
QStringList UnnamedControls(QWidget *window);
// A label that names a field (it ends in ':' or stands in a form's label
// column, and the field stands beside or below it in the layout) and is
// not that field's buddy.
QStringList LabelsWithoutBuddy(QWidget *window);
// Pressing Tab from the window's first control round to it again: an
// enabled, visible field it never reaches, or a control that keeps Tab.
QStringList TabOrderGaps(QWidget *window);
// A mnemonic (Alt+letter) given to more than one visible control.
QStringList DuplicateMnemonics(QWidget *window);
// A button, check or radio button, or a label of a field that takes input,
// with a text of letters and no mnemonic; a label without a buddy that
// would show its '&'. The standard buttons of a dialog button box have what
// the style gives them and are left alone.
QStringList MissingMnemonics(QWidget *window);
// A label, line edit, button, combo box, check or radio button, group box
// title or tab whose text is wider (or taller) than the room it has.
QStringList CutTexts(QWidget *window);

} // namespace WindowChecks
