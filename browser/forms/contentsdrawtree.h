#pragma once

#include "browser/browsernode.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QImage>
#include <QTreeView>

#include <future>
#include <optional>

class CBrowserContents;
class CRefreshPause;
struct TBrowserRow;

// The rows of the browser's contents list as an item model over the
// browser's contents: its columns, header rows bold on light blue.
class TBrowserContentsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TBrowserContentsModel(CBrowserContents &contents, QObject *parent = nullptr);

    // Call around every change of the contents.
    void BeginChange() { beginResetModel(); }
    void EndChange() { endResetModel(); }

    const TBrowserNodeData *RowData(const QModelIndex &index) const;
    // The row of the key among the rows shown now (invalid when none is).
    QModelIndex IndexOf(const TBrowserRowKey &key) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    const TBrowserRow *Row(const QModelIndex &index) const;

    CBrowserContents &m_contents;
};

// The contents list: a report-style tree with full-row selection, dragging
// of rows and a picture in its lower right corner. Its model is a
// TBrowserContentsModel.
class TContentsDrawTree : public QTreeView
{
    Q_OBJECT

public:
    explicit TContentsDrawTree(CRefreshPause &refreshPause, QWidget *parent = nullptr);

    // The rows currently selected, in list order.
    QList<TBrowserNodeData> SelectedRows() const;

    // The selected rows and the current row by what they show, so that they
    // can be found again in the rows of a reload.
    struct Selection
    {
        QList<TBrowserRowKey> Selected;
        std::optional<TBrowserRowKey> Current;
    };
    Selection SavedSelection() const;
    // Selects again those rows of the saved selection that are still shown.
    void RestoreSelection(const Selection &selection);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // The picture as drawn, at the viewport's pixel ratio.
    QImage Picture();

    CRefreshPause &m_refreshPause;
    QByteArray m_pictureSvg;
    // The picture is rendered on a thread of its own while the window is put
    // together, and drawn from that image from the first paint on.
    std::future<QImage> m_pictureRendering;
    QImage m_picture;
};
