#pragma once

#include "app/forms/veltramainform.h"

#include <QTimer>

// Holds the main window's periodic refresh while a dialog or question is
// open: the refresh reloads the register, and the record being edited or
// asked about must stay valid until the answer has been acted on.
class TRefreshPause
{
public:
    explicit TRefreshPause(TVeltraMainForm *mainForm)
        : m_timer(mainForm ? mainForm->TriggerTimer : nullptr)
        , m_wasActive(m_timer && m_timer->isActive())
    {
        if (m_wasActive)
            m_timer->stop();
    }
    ~TRefreshPause()
    {
        if (m_wasActive)
            m_timer->start();
    }
    TRefreshPause(const TRefreshPause &) = delete;
    TRefreshPause &operator=(const TRefreshPause &) = delete;

private:
    QTimer *m_timer;
    bool m_wasActive;
};
