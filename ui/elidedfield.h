#pragma once

#include <QLineEdit>

// A read-only line edit for a long text such as a file path in a narrow
// panel: while it has no focus it shows the text elided in the middle (the
// folder's start and the file name stay), with the whole text in its
// tooltip and accessible description; with the focus it holds the whole
// text, to be scrolled through, selected and copied.
class TElidedField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TElidedField(QWidget *parent = nullptr);

    void SetFullText(const QString &text);
    const QString &FullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ShowText();

    QString m_full;
};
