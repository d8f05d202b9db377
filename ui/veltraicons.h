#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn as SVG and compiled in under ":/icons/".
// Names: addgroup, editgroup, addperson, editperson, remove, print, export,
// analyze, compare, connect (toolbar); select, database, group, person,
// container (tree); astrandtest, ymcatest, manualtest (test rows); veltra
// (program icon); bike, logo, background (pictures); zoom, move (cursors).
namespace VeltraIcons {

// name without ".svg"; a null icon for an unknown name. The same icon is
// returned for a name each time (GUI thread only).
QIcon Icon(const QString &name);
// The picture rendered at the given size in device-independent pixels.
QPixmap Pixmap(const QString &name, const QSize &size);
// The SVG source, for drawings that stay vector (printed reports); empty for an unknown name.
QByteArray Svg(const QString &name);

} // namespace VeltraIcons
