#pragma once

// Holds the main window's periodic refresh while a dialog, a question or a
// drag of the browser is open: the refresh reloads the register, and the
// record being edited or asked about must stay valid until the answer has
// been acted on. The main window owns it and its timer skips while held.
class CRefreshPause
{
public:
    bool IsHeld() const { return m_holds > 0; }

    // Holds the refresh for its lifetime; holds nest.
    class Hold
    {
    public:
        explicit Hold(CRefreshPause &pause) : m_pause(pause) { ++m_pause.m_holds; }
        ~Hold() { --m_pause.m_holds; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        CRefreshPause &m_pause;
    };

private:
    int m_holds = 0;
};
