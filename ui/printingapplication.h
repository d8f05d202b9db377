#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of a tool that paints reports without a screen: a
// QApplication (charts are widgets) on the offscreen platform, unless
// QT_QPA_PLATFORM names another, with the program's fonts.
std::unique_ptr<QCoreApplication> MakePrintingApplication(int &argc, char **argv);
