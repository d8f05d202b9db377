#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;
class Settings;

// Shown once at start-up while the settings ask for it: how to get started
// and what to check before the first test. Its check box turns the
// screen off in the settings it is given.
class TWelcomeScreenForm : public QWidget
{
    Q_OBJECT

public:
    explicit TWelcomeScreenForm(Settings &settings, QWidget *parent = nullptr);

    QLabel *HeadingLabel = nullptr;
    QLabel *ManualLabel = nullptr;
    QLabel *BikeImage = nullptr;
    QLabel *LogoImage = nullptr;
    QCheckBox *ShowCheckBox = nullptr;
    QToolButton *StartButton = nullptr;

public slots:
    void StartButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Settings &m_settings;
};
