#include "browser/forms/contentsdrawtree.h"

#include "browser/browsercontents.h"
#include "browser/refreshpause.h"
#include "ui/palettecolours.h"
#include "ui/veltraicons.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QSvgRenderer>

#include <algorithm>

namespace {

const QString kRowsMimeType = QStringLiteral("application/x-veltra-browser-rows");

QIcon RowIcon(int image)
{
    switch (image) {
    case nkGroup: return VeltraIcons::Icon(QStringLiteral("group"));
    case nkPerson: return VeltraIcons::Icon(QStringLiteral("person"));
    case nkAstrandTest: return VeltraIcons::Icon(QStringLiteral("astrandtest"));
    case nkYMCATest: return VeltraIcons::Icon(QStringLiteral("ymcatest"));
    default: return VeltraIcons::Icon(QStringLiteral("manualtest"));
    }
}

// A header whose sort arrow stands right after its caption, wherever the
// section ends. The style draws the sections without an arrow (the
// indicator is not "shown"); the arrow is drawn over them.
class TContentsHeader : public QHeaderView
{
public:
    explicit TContentsHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setSortIndicatorShown(false);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QHeaderView::paintEvent(event);
        const int section = sortIndicatorSection();
        if (!model() || section < 0 || section >= count() || isSectionHidden(section))
            return;
        QPainter painter(viewport());
        QStyleOptionHeader mark;
        initStyleOption(&mark);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &mark, this);
        const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, &mark, this);
        const int left = sectionViewportPosition(section);
        const QString caption = model()->headerData(section, orientation()).toString();
        const int captionEnd = left + margin + fontMetrics().horizontalAdvance(caption);
        mark.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                         : QStyleOptionHeader::SortUp;
        mark.rect = QRect(std::min(captionEnd + margin, left + sectionSize(section) - arrow - margin), 0, arrow,
                          height());
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &mark, &painter, this);
    }
};

} // namespace

TBrowserContentsModel::TBrowserContentsModel(CBrowserContents &contents, QObject *parent)
    : QAbstractItemModel(parent)
    , m_contents(contents)
{
}

// A top-level row has internal id 0; a child row the number of its header
// row plus one.
const TBrowserRow *TBrowserContentsModel::Row(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    const auto &rows = m_contents.Rows();
    const quintptr parentId = index.internalId();
    if (parentId == 0)
        return &rows.at(index.row());
    return &rows.at(parentId - 1).Children.at(index.row());
}

const TBrowserNodeData *TBrowserContentsModel::RowData(const QModelIndex &index) const
{
    const TBrowserRow *row = Row(index);
    return row ? &row->Data : nullptr;
}

QModelIndex TBrowserContentsModel::IndexOf(const TBrowserRowKey &key) const
{
    const std::optional<CBrowserContents::RowPlace> place = m_contents.FindRow(key);
    if (!place)
        return QModelIndex();
    return index(place->Row, 0, place->Parent < 0 ? QModelIndex() : index(place->Parent, 0));
}

QModelIndex TBrowserContentsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex TBrowserContentsModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == 0)
        return QModelIndex();
    return createIndex(int(index.internalId() - 1), 0, quintptr(0));
}

int TBrowserContentsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_contents.Rows().size());
    if (parent.column() != 0 || parent.internalId() != 0)
        return 0;
    return int(m_contents.Rows().at(parent.row()).Children.size());
}

int TBrowserContentsModel::columnCount(const QModelIndex &) const
{
    return m_contents.ColumnCount();
}

QVariant TBrowserContentsModel::data(const QModelIndex &index, int role) const
{
    const TBrowserNodeData *row = RowData(index);
    if (!row)
        return QVariant();
    const bool header = IsHeaderKind(row->Kind);
    switch (role) {
    case Qt::DisplayRole:
        return m_contents.CellText(*row, index.column());
    case Qt::DecorationRole:
        if (index.column() == 0)
            return RowIcon(CBrowserContents::ImageIndex(row->Kind));
        break;
    case Qt::FontRole:
        if (header) {
            QFont font;
            font.setBold(true);
            return font;
        }
        break;
    case Qt::BackgroundRole:
        if (header)
            return QBrush(PaletteColours::KindHeaderBackground(QGuiApplication::palette()));
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant TBrowserContentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return m_contents.ColumnCaptions().value(section);
}

Qt::ItemFlags TBrowserContentsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TBrowserContentsModel::mimeTypes() const
{
    return {kRowsMimeType};
}

// The drop target reads the browser's selection; the data only marks the drag.
QMimeData *TBrowserContentsModel::mimeData(const QModelIndexList &) const
{
    auto *mime = new QMimeData;
    mime->setData(kRowsMimeType, QByteArray());
    return mime;
}

namespace {

// The picture in the lower right corner, at its own size in device-independent
// pixels; a null image when it cannot be read. Safe off the GUI thread.
QImage RenderPicture(const QByteArray &svg, qreal ratio)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    const QSize size = renderer.defaultSize();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

TContentsDrawTree::TContentsDrawTree(CRefreshPause &refreshPause, QWidget *parent)
    : QTreeView(parent)
    , m_refreshPause(refreshPause)
    , m_pictureSvg(VeltraIcons::Svg(QStringLiteral("background")))
    , m_pictureRendering(std::async(std::launch::async, RenderPicture, m_pictureSvg, devicePixelRatioF()))
{
    setObjectName(QStringLiteral("ContentsDrawTree"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl select several rows for the commands that act on all.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // At the smallest window not every column fits; each stays in reach.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemsExpandable(false);  // header rows refuse to collapse
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHeader(new TContentsHeader(this));
    QHeaderView *head = header();
    head->setSectionsClickable(true);
    head->setSortIndicator(0, Qt::AscendingOrder);
    head->setSectionResizeMode(QHeaderView::Interactive);
    // A stretched last column would put its sort arrow far from its caption.
    head->setStretchLastSection(false);
    head->setMinimumHeight(24);
    QFont headerFont = head->font();
    headerFont.setBold(true);
    head->setFont(headerFont);
}

// Right-click selects the row under the mouse before the popup menu opens.
void TContentsDrawTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            setCurrentIndex(index);
    }
    QTreeView::mousePressEvent(event);
}

// No refresh while a row is dragged: it would replace the rows and the tree
// they are dropped on in the middle of the drag.
void TContentsDrawTree::startDrag(Qt::DropActions supportedActions)
{
    const CRefreshPause::Hold pause(m_refreshPause);
    QTreeView::startDrag(supportedActions);
}

QList<TBrowserNodeData> TContentsDrawTree::SelectedRows() const
{
    QList<TBrowserNodeData> rows;
    const auto *contents = qobject_cast<const TBrowserContentsModel *>(model());
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        if (const TBrowserNodeData *row = contents->RowData(index))
            rows.append(*row);
    }
    return rows;
}

TContentsDrawTree::Selection TContentsDrawTree::SavedSelection() const
{
    Selection saved;
    for (const TBrowserNodeData &row : SelectedRows())
        saved.Selected.append(CBrowserContents::RowKey(row));
    const auto *contents = qobject_cast<const TBrowserContentsModel *>(model());
    if (const TBrowserNodeData *row = contents->RowData(currentIndex()))
        saved.Current = CBrowserContents::RowKey(*row);
    return saved;
}

void TContentsDrawTree::RestoreSelection(const Selection &selection)
{
    const auto *contents = qobject_cast<const TBrowserContentsModel *>(model());
    if (selection.Current) {
        const QModelIndex current = contents->IndexOf(*selection.Current);
        if (current.isValid())
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    QItemSelection rows;
    for (const TBrowserRowKey &key : selection.Selected) {
        const QModelIndex index = contents->IndexOf(key);
        if (index.isValid())
            rows.select(index, index);
    }
    if (!rows.isEmpty()) {
        selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(rows.indexes().constFirst());
    }
}

QImage TContentsDrawTree::Picture()
{
    if (m_pictureRendering.valid())
        m_picture = m_pictureRendering.get();
    const qreal ratio = viewport()->devicePixelRatioF();
    // A screen of another pixel ratio than the one it was rendered for.
    if (!m_picture.isNull() && m_picture.devicePixelRatio() != ratio)
        m_picture = RenderPicture(m_pictureSvg, ratio);
    return m_picture;
}

// Rows of one height were found so in the former font; each is measured
// until the browser looks at the texts again.
void TContentsDrawTree::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && uniformRowHeights()) {
        setUniformRowHeights(false);
        scheduleDelayedItemsLayout();
    }
    QTreeView::changeEvent(event);
}

void TContentsDrawTree::paintEvent(QPaintEvent *event)
{
    const QImage picture = Picture();
    if (!picture.isNull()) {
        QPainter painter(viewport());
        const QSize size = picture.deviceIndependentSize().toSize();
        const QRect area = viewport()->rect();
        painter.drawImage(QPoint(area.width() - size.width(), area.height() - size.height()), picture);
    }
    QTreeView::paintEvent(event);
}
