#pragma once

#include "cli/clicommand.h"

// veltra-cli carries the commands that neither paint nor reach the bike, and
// starts without the GUI libraries and libusb; veltra-cli-full carries every
// command. veltra-cli hands a call it cannot answer to veltra-cli-full, which
// then finds its files as the veltra-cli that started it does.

// Runs the command on the process's settings and register.
int CliRunCommand(const CliCommand &command, CliArgs &args);

// Replaces this process with veltra-cli-full on the same arguments (argv as
// main received it). Returns only when that failed, with the exit code,
// after printing why.
int CliHandOver(char **argv);

// In veltra-cli-full: the folder of the veltra-cli that handed the call over,
// if one did, is taken as the program's folder.
void CliTakeOver();
