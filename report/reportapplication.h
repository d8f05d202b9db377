#pragma once

#include <memory>

class QCoreApplication;

// The application object of a program part that draws reports where there
// may be no display (veltra-cli): the offscreen platform unless another is
// chosen, and the fonts the reports ask for.
std::unique_ptr<QCoreApplication> MakeReportApplication(int &argc, char **argv);
