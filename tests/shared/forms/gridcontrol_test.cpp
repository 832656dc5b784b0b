/*
 * Tests GridControl and its text store GridCells. The cases cover the design defaults, resizing
 * that keeps or drops text, clamping of the current cell, out-of-range addresses raising runtime
 * errors while leaving the grid unchanged, and RemoveItem. They also run long sequences of edits
 * checked against a plain vector-of-vectors copy, plus mouse, keyboard, scroll and paint behaviour
 * in a shown window. The helpers write "row,col" into every cell, so any text that ends up at
 * another address fails a comparison. CheckedCells mirrors each GridCells change in a model and
 * compares every cell. GridControlInputTest places a 40-row, 4-column labelled grid beside a line
 * edit in an active window.
 */
#include "shared/forms/gridcontrol.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk {
namespace {

// Row 3, column 2 gives "3,2". Every cell gets a distinct text that names its own address.
QString Label(int row, int col) {
    return QStringLiteral("%1,%2").arg(row).arg(col);
}

// Rows are set before columns, so growing and shrinking each touch one dimension at a time.
void Resize(GridControl& grid, int rows, int cols) {
    grid.SetRows(rows);
    grid.SetCols(cols);
}

// Reads Rows() and Cols() on each pass, so it fills whatever size the grid has now.
void FillWithLabels(GridControl& grid) {
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, Label(r, c));
    }
}

QStringList ColumnTexts(const GridControl& grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
    return texts;
}

TEST(GridControl, NewGridHasTheDesignDefaults) {
    GridControl grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Text(), QString());
    // A new grid has one fixed row and one fixed column, and its current cell is the first
    // non-fixed cell, 1,1.
    EXPECT_EQ(grid.ColWidth(0), 960);
    EXPECT_GE(grid.RowHeight(), 240);
    EXPECT_LE(grid.RowHeight(), 285);
    // The row height must lie between 240 and 285 twips and be a whole number of pixels, hence the
    // remainder check against TwipsPerPixel.
    EXPECT_EQ(grid.RowHeight() % TwipsPerPixel, 0);
}

TEST(GridControl, RaisingRowsAndColsKeepsTheTextAndAddsEmptyCells) {
    GridControl grid;
    Resize(grid, 3, 3);
    FillWithLabels(grid);

    Resize(grid, 5, 4);

    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(Label(r, c).toStdString());
            // Cells inside the old 3 by 3 block keep their labels, and every added cell reads
            // empty.
            EXPECT_EQ(grid.TextMatrix(r, c), r < 3 && c < 3 ? Label(r, c) : QString());
        }
    }
    // The added column 3 takes the same width as the existing non-fixed column 1.
    EXPECT_EQ(grid.ColWidth(3), grid.ColWidth(1));
}

TEST(GridControl, LoweringRowsAndColsDropsTheLastOnesWithTheirText) {
    GridControl grid;
    Resize(grid, 5, 4);
    FillWithLabels(grid);

    Resize(grid, 3, 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), Label(2, 1));
    // Growing back does not restore the dropped text.
    Resize(grid, 5, 4);

    // In column 1, rows 3 and 4 were dropped and come back empty, and column 3 was dropped
    // entirely.
    EXPECT_EQ(ColumnTexts(grid, 1), QStringList({Label(0, 1), Label(1, 1), Label(2, 1), "", ""}));
    EXPECT_EQ(ColumnTexts(grid, 3), QStringList({"", "", "", "", ""}));
}

TEST(GridControl, LoweringRowsAndColsClampsTheCurrentCell) {
    GridControl grid;
    Resize(grid, 6, 5);
    grid.SetRow(5);
    grid.SetCol(4);

    Resize(grid, 3, 2);
    // The current cell 5,4 no longer exists after shrinking to 3 rows and 2 columns, so it is
    // clamped to the last row and column, 2,1.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);

    Resize(grid, 0, 0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 0);
    // With no rows or columns, the fixed counts fall to 0 along with the current cell.
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(GridControl, MovingTheCurrentCellChangesNoText) {
    GridControl grid;
    Resize(grid, 4, 3);
    FillWithLabels(grid);

    grid.SetRow(0);
    grid.SetCol(2);
    EXPECT_EQ(grid.Text(), Label(0, 2));
    grid.SetText("new");
    grid.SetRow(3);
    grid.SetCol(0);

    EXPECT_EQ(grid.Text(), Label(3, 0));
    // SetText wrote only the cell that was current at that moment, and moving away kept that text.
    EXPECT_EQ(grid.TextMatrix(0, 2), "new");
    EXPECT_EQ(ColumnTexts(grid, 1), QStringList({Label(0, 1), Label(1, 1), Label(2, 1), Label(3, 1)}));
}

TEST(GridControl, AddressOutsideTheGridRaisesAndChangesNothing) {
    GridControl grid;
    Resize(grid, 4, 3);
    FillWithLabels(grid);
    grid.SetRow(2);
    grid.SetCol(1);
    const struct {
        const char* name;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"Row = -1", [&] { grid.SetRow(-1); }, errors::InvalidRowValue},
        {"Row = Rows", [&] { grid.SetRow(4); }, errors::InvalidRowValue},
        {"Col = -1", [&] { grid.SetCol(-1); }, errors::InvalidColValue},
        {"Col = Cols", [&] { grid.SetCol(3); }, errors::InvalidColValue},
        {"TextMatrix(-1, 0)", [&] { grid.TextMatrix(-1, 0); }, errors::InvalidRowValue},
        {"TextMatrix(Rows, 0)", [&] { grid.TextMatrix(4, 0); }, errors::InvalidRowValue},
        {"TextMatrix(0, -1)", [&] { grid.TextMatrix(0, -1); }, errors::InvalidColValue},
        {"TextMatrix(0, Cols) =", [&] { grid.SetTextMatrix(0, 3, "x"); }, errors::InvalidColValue},
        {"RemoveItem(Rows)", [&] { grid.RemoveItem(4); }, errors::InvalidRowValue},
        {"ColWidth(Cols)", [&] { grid.ColWidth(3); }, errors::InvalidColValue},
    };
    // Each bad address must raise its own error and leave the row, column, row count and current
    // text as they were. Valid indexes run from 0 to Rows-1 and from 0 to Cols-1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaisedError(c.call), c.error);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.Text(), Label(2, 1));
    }
}

TEST(GridControl, TextOfAGridWithoutCellsRaises) {
    GridControl grid;
    grid.SetRows(0);
    // With no rows there is no current cell, so reading or writing Text raises the row error.
    EXPECT_EQ(RaisedError([&] { grid.Text(); }), errors::InvalidRowValue);
    EXPECT_EQ(RaisedError([&] { grid.SetText("x"); }), errors::InvalidRowValue);
}

TEST(GridControl, RemoveItemMovesTheRowsBelowUp) {
    const struct {
        int current;
        int removed;
        int currentAfter;
    } cases[] = {
        {3, 1, 2},  // below the removed row: moves up with its content
        {1, 3, 1},  // above: stays
        {2, 2, 2},  // the removed row itself: the next row takes its place
        {4, 4, 3},  // the last row: the new last row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "current " << c.current << ", removed " << c.removed);
        GridControl grid;
        Resize(grid, 5, 2);
        FillWithLabels(grid);
        grid.SetRow(c.current);
        // The expected column is the one before removal with the same row taken out, computed the
        // same way for every case.
        QStringList expected = ColumnTexts(grid, 1);
        expected.removeAt(c.removed);

        grid.RemoveItem(c.removed);

        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(ColumnTexts(grid, 1), expected);
        EXPECT_EQ(grid.Row(), c.currentAfter);
        // After the removal, row 3 holds the old row 4, unless row 4 itself was removed, in which
        // case row 3 is untouched.
        EXPECT_EQ(grid.TextMatrix(3, 0), c.removed == 4 ? Label(3, 0) : Label(4, 0));
    }
}

TEST(GridControl, ThousandsOfRowsKeepTheirTextThroughResizingAndRemoval) {
    constexpr int rows = 3000;
    GridControl grid;
    Resize(grid, rows, 3);
    FillWithLabels(grid);

    // The added column 3 must read empty in every row. After removing row 10, each row r from 10
    // upward holds the old row r + 1.
    grid.SetCols(4);
    grid.RemoveItem(10);
    ASSERT_EQ(grid.Rows(), rows - 1);
    for (int r = 0; r < rows - 1; ++r) {
        const int before = r < 10 ? r : r + 1;
        ASSERT_EQ(grid.TextMatrix(r, 0), Label(before, 0)) << "row " << r;
        ASSERT_EQ(grid.TextMatrix(r, 2), Label(before, 2)) << "row " << r;
        ASSERT_EQ(grid.TextMatrix(r, 3), QString()) << "row " << r;
    }

    grid.SetRows(1000);
    grid.SetRows(rows);
    // Shrinking to 1000 rows keeps rows 0 to 999, and after the removal row 999 held the old row
    // 1000. Growing back adds only empty rows.
    EXPECT_EQ(grid.TextMatrix(999, 1), Label(1000, 1));
    for (int r = 1000; r < rows; ++r) {
        for (int c = 0; c < 4; ++c) ASSERT_EQ(grid.TextMatrix(r, c), QString()) << Label(r, c).toStdString();
    }
}

TEST(GridControl, RegisterPatternEndsWithABlankLastRow) {
    constexpr int records = 2500;
    constexpr int fields = 18;
    GridControl grid;
    grid.SetCols(fields);
    grid.SetRows(2);
    for (int i = 0; i < records; ++i) {
        // Each record is written into the last row, and then a new last row is added. Starting
        // from 2 rows, after 2500 records there are 2502: the header row 0, records in rows 1 to
        // 2500, and a blank row 2501.
        grid.SetRow(grid.Rows() - 1);
        for (int c = 0; c < fields; ++c) {
            grid.SetCol(c);
            grid.SetText(Label(i, c));
        }
        grid.SetRows(grid.Rows() + 1);
    }

    ASSERT_EQ(grid.Rows(), records + 2);
    for (int i = 0; i < records; ++i) {
        ASSERT_EQ(grid.TextMatrix(i + 1, 0), Label(i, 0));
        ASSERT_EQ(grid.TextMatrix(i + 1, fields - 1), Label(i, fields - 1));
    }
    for (int c = 0; c < fields; ++c) EXPECT_EQ(grid.TextMatrix(records + 1, c), QString());
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
}

TEST(GridControl, CellsOfAnyLengthAndAlphabetKeepTheirTextThroughEveryEdit) {
    const QString samples[] = {
        QString(),
        QStringLiteral("L1"),
        QStringLiteral("Caf\u00E9 \u00FF"),
        QStringLiteral("\u20AC 12 \u4E2D\U0001F600"),
        QString(200, QLatin1Char('x')),
        QString(70000, QChar(0x0416)),
        QStringLiteral(" blank edges "),
    };
    GridControl grid;
    std::vector<std::vector<QString>> model(2, std::vector<QString>(2));
    // A fixed seed gives the same sequence of edits on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(18);
    // Returns 0 to n - 1.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 3000; ++step) {
        const int rows = static_cast<int>(model.size());
        const int cols = static_cast<int>(model[0].size());
        // Cases 0 to 2 resize or remove, case 3 writes a whole row, and cases 4 to 7 (half the
        // picks) write one cell.
        switch (pick(8)) {
            case 0:
                grid.SetRows(pick(12) + 1);
                // New model rows take the column count read before the step, which matches the
                // grid because only rows change here.
                model.resize(static_cast<size_t>(grid.Rows()), std::vector<QString>(cols));
                break;
            case 1:
                grid.SetCols(pick(6) + 1);
                for (auto& row : model) row.resize(static_cast<size_t>(grid.Cols()));
                break;
            case 2:
                // At least one row is kept, so model[0] stays valid for reading the column count.
                if (rows > 1) {
                    const int row = pick(rows);
                    grid.RemoveItem(row);
                    model.erase(model.begin() + row);
                }
                break;
            case 3: {
                const int row = pick(rows);
                // Between 0 and cols texts are passed. The model clears the cells past the last
                // text, which is what the grid is expected to do with them.
                std::vector<QAnyStringView> texts(static_cast<size_t>(pick(cols + 1)));
                const QByteArray latin1 = "latin1 \xE9";
                for (size_t k = 0; k < texts.size(); ++k) {
                    // Odd positions get a Latin-1 view and even ones a UTF-16 sample, so
                    // SetRowTexts is fed both encodings. The model keeps the decoded text.
                    texts[k] = k % 2 ? QAnyStringView(QLatin1StringView(latin1)) : samples[pick(7)];
                    model[row][k] = texts[k].toString();
                }
                for (size_t k = texts.size(); k < model[row].size(); ++k) model[row][k] = QString();
                grid.SetRowTexts(row, texts);
                break;
            }
            default: {
                const int row = pick(rows);
                const int col = pick(cols);
                model[row][col] = samples[pick(7)];
                grid.SetTextMatrix(row, col, model[row][col]);
            }
        }
        ASSERT_EQ(grid.Rows(), static_cast<int>(model.size()));
        ASSERT_EQ(grid.Cols(), static_cast<int>(model[0].size()));
        for (int r = 0; r < grid.Rows(); ++r) {
            std::vector<QAnyStringView> views(static_cast<size_t>(grid.Cols()));
            grid.RowTexts(r, views);
            for (int c = 0; c < grid.Cols(); ++c) {
                // Every cell is checked twice after each step, once through TextMatrix and once
                // through the views RowTexts filled.
                ASSERT_EQ(grid.TextMatrix(r, c), model[r][c]) << "step " << step << " cell " << r << "," << c;
                ASSERT_EQ(views[c].toString(), model[r][c]);
            }
        }
    }
}

// GridCells beside a plain copy of its texts.
class CheckedCells {
public:
    // The constructor sizes the store and writes "row,col" into every cell, so both copies start
    // equal.
    CheckedCells(int rows, int cols) {
        SetCols(cols);
        SetRows(rows);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) SetText(r, c, Label(r, c));
        }
    }
    int Rows() const { return cells_.Rows(); }
    void SetRows(int rows) {
        cells_.SetRows(rows);
        // New model rows get the store's current column count, so the model matches after growing.
        model_.resize(static_cast<size_t>(rows), std::vector<QString>(static_cast<size_t>(cells_.Cols())));
    }
    void SetCols(int cols) {
        cells_.SetCols(cols);
        for (auto& row : model_) row.resize(static_cast<size_t>(cols));
    }
    void SetText(int row, int col, const QString& text) {
        cells_.SetText(row, col, text);
        model_[row][col] = text;
    }
    void SetRowTexts(int row, const QString& text) {
        // One view of the same text is made for every column, so the whole row is overwritten.
        const std::vector<QAnyStringView> texts(static_cast<size_t>(cells_.Cols()), text);
        cells_.SetRowTexts(row, texts);
        for (QString& cell : model_[row]) cell = text;
    }
    void RemoveRow(int row) {
        cells_.RemoveRow(row);
        model_.erase(model_.begin() + row);
    }
    // An ASSERT failure returns from this helper at the first differing cell.
    void ExpectSameTexts() const {
        ASSERT_EQ(cells_.Rows(), static_cast<int>(model_.size()));
        for (int r = 0; r < cells_.Rows(); ++r) {
            for (int c = 0; c < cells_.Cols(); ++c)
                ASSERT_EQ(cells_.Text(r, c), model_[r][c]) << "cell " << r << "," << c;
        }
    }

private:
    GridCells cells_;
    std::vector<std::vector<QString>> model_;
};

// Enough rewriting and dropping that the space of old texts is reclaimed, more than once.
TEST(GridCells, TextsSurviveTheReclaimingOfReplacedAndDroppedRows) {
    const struct {
        const char* name;
        std::function<void(CheckedCells&)> change;
    } cases[] = {
        {"one row rewritten many times",
         [](CheckedCells& cells) {
             // 30000 rewrites cycle over three cells of row 7.
             for (int i = 0; i < 30000; ++i) cells.SetText(7, i % 3, QStringLiteral("rewrite %1").arg(i));
         }},
        {"two rows rewritten in turn",
         [](CheckedCells& cells) {
             for (int i = 0; i < 30000; ++i)
                 cells.SetText(7 + i % 2, i % 3, QStringLiteral("rewrite %1").arg(i));
         }},
        {"new last rows filled cell by cell, emptied and filled again",
         [](CheckedCells& cells) {
             for (int r = cells.Rows(); r < 3000; ++r) {
                 cells.SetRows(r + 1);
                 for (int c = 0; c < 3; ++c) cells.SetText(r, c, Label(r, c));
                 cells.SetRowTexts(r, QString());
                 // Written from right to left, the cells get 60, 30 and 0 characters, so column 0
                 // ends up empty.
                 for (int c = 2; c >= 0; --c) cells.SetText(r, c, QString(c * 30, QChar(0x0100 + c)));
             }
         }},
        {"every row rewritten longer, then shorter",
         [](CheckedCells& cells) {
             for (int round = 0; round < 3; ++round) {
                 for (int r = 0; r < cells.Rows(); ++r)
                     cells.SetRowTexts(r, QString(150 + round, QLatin1Char('w')));
                 for (int r = 0; r < cells.Rows(); ++r) cells.SetRowTexts(r, Label(round, r));
             }
         }},
        {"rows removed from the middle, a row written between removals",
         [](CheckedCells& cells) {
             // Each pass removes the middle row until 5 are left. Taking i % Rows keeps the
             // written row in range as the grid shrinks.
             for (int i = 0; cells.Rows() > 5; ++i) {
                 cells.RemoveRow(cells.Rows() / 2);
                 cells.SetText(i % cells.Rows(), 1, QString(40, QChar(0x0416)));
             }
         }},
        {"shrunk to a few rows, then grown and refilled",
         [](CheckedCells& cells) {
             cells.SetRows(3);
             cells.SetRows(2000);
             for (int r = 1000; r < 2000; ++r) cells.SetText(r, 2, Label(r, 2));
         }},
        {"shrunk a few rows at a time, the last row rewritten",
         [](CheckedCells& cells) {
             while (cells.Rows() > 1000) {
                 cells.SetRows(cells.Rows() - 3);
                 cells.SetRowTexts(cells.Rows() - 1, QString(300, QLatin1Char('s')));
             }
         }},
        {"rows of a hundred thousand characters rewritten",
         [](CheckedCells& cells) {
             // Rows 0 to 8 of column 0 get texts of 100000 + i characters, each longer than the
             // last.
             for (int i = 0; i < 40; ++i) cells.SetText(i % 9, 0, QString(100000 + i, QChar(0x4E2D + i)));
         }},
        {"columns lowered, then raised",
         [](CheckedCells& cells) {
             cells.SetCols(1);
             cells.SetCols(3);
             cells.SetText(5, 2, QStringLiteral("new"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own fresh 2000 by 3 labelled store.
        CheckedCells cells(2000, 3);
        c.change(cells);
        cells.ExpectSameTexts();
    }
}

// A grid of 40 rows and 4 columns with a header row and column, every cell labelled "row,col",
// in a shown, active window next to a line edit that can take the focus away.
class GridControlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layout is installed on window_, and the grid and line edit become its children, so
        // they go with the window when the fixture ends.
        auto* layout = new QVBoxLayout(&window_);
        grid_ = new GridControl;
        other_ = new QLineEdit;
        layout->addWidget(grid_);
        layout->addWidget(other_);
        Resize(*grid_, 40, 4);
        FillWithLabels(*grid_);
        window_.resize(400, 300);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        grid_->setFocus();
        // The handlers are set after the grid has the focus, so nothing from the setup is logged.
        // Each records the current cell as it is when the event is raised.
        grid_->Click = [this] { clicks_.push_back({grid_->Row(), grid_->Col()}); };
        grid_->DblClick = [this] { doubleClicks_.push_back({grid_->Row(), grid_->Col()}); };
        grid_->KeyDown = [this](int& code, int shift) { keys_.push_back({code, shift}); };
    }

    // The centre of a cell in the viewport, following the scroll bars.
    QPoint CellCentre(int row, int col) const {
        const int height = ToPixels(grid_->RowHeight());
        // Fixed rows and columns do not scroll. The vertical bar's value is subtracted from the
        // row index, and the horizontal value from the x position in pixels. For example, row 45
        // with the bar at 44 sits in the first slot under the header.
        const int scrolledRows = row < grid_->FixedRows() ? 0 : grid_->verticalScrollBar()->value();
        int x = col < grid_->FixedCols() ? 0 : -grid_->horizontalScrollBar()->value();
        for (int c = 0; c < col; ++c) x += ToPixels(grid_->ColWidth(c));
        return {x + ToPixels(grid_->ColWidth(col)) / 2, (row - scrolledRows) * height + height / 2};
    }

    void ClickCell(int row, int col) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
    }

    std::pair<int, int> Current() const { return {grid_->Row(), grid_->Col()}; }

    QWidget window_;
    GridControl* grid_ = nullptr;
    QLineEdit* other_ = nullptr;
    std::vector<std::pair<int, int>> clicks_;
    std::vector<std::pair<int, int>> doubleClicks_;
    std::vector<std::pair<int, int>> keys_;  // code, shift
};

TEST_F(GridControlInputTest, ClickMakesTheCellCurrentBeforeRaisingClick) {
    ClickCell(3, 2);

    // Click was raised with 3,2 already current, since the handler read the row and column and
    // logged them.
    EXPECT_EQ(Current(), std::make_pair(3, 2));
    EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_TRUE(grid_->hasFocus());
}

TEST_F(GridControlInputTest, ClickOnAFixedRowChangesNothing) {
    grid_->SetRow(2);
    grid_->SetCol(2);
    const std::pair<int, int> headerCells[] = {{0, 2}, {0, 0}};
    for (const auto& [row, col] : headerCells) {
        SCOPED_TRACE(Label(row, col).toStdString());
        ClickCell(row, col);
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
        // Neither a click nor a double click on a header-row cell, including the corner, moves the
        // current cell or raises an event.
        EXPECT_EQ(Current(), std::make_pair(2, 2));
    }
    EXPECT_TRUE(clicks_.empty());
    EXPECT_TRUE(doubleClicks_.empty());
}

TEST_F(GridControlInputTest, ClickOnAFixedColumnSelectsTheRowAtTheFirstNonFixedColumn) {
    grid_->SetFixedCols(2);
    grid_->SetRow(2);
    grid_->SetCol(3);

    ClickCell(4, 0);
    // With two fixed columns, a click in either one selects that row at column 2, the first
    // non-fixed column.
    EXPECT_EQ(Current(), std::make_pair(4, 2));
    ClickCell(6, 1);
    EXPECT_EQ(Current(), std::make_pair(6, 2));
    const QPoint at = grid_->viewport()->mapTo(&window_, CellCentre(7, 0));
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, at);

    EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{4, 2}, {6, 2}, {7, 2}}));
    EXPECT_EQ(doubleClicks_, (std::vector<std::pair<int, int>>{{7, 2}}));
    EXPECT_EQ(Current(), std::make_pair(7, 2));
}

TEST_F(GridControlInputTest, ClickChangesNothingWhenEveryColumnIsFixed) {
    grid_->SetRow(2);
    grid_->SetCol(2);
    grid_->SetFixedCols(grid_->Cols());
    ClickCell(4, 0);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
    // With no non-fixed column to move to, the current cell stays at 2,2.
    EXPECT_EQ(Current(), std::make_pair(2, 2));
    EXPECT_TRUE(clicks_.empty());
    EXPECT_TRUE(doubleClicks_.empty());
}

TEST_F(GridControlInputTest, DoubleClickRaisesDblClickWithTheCellCurrent) {
    // Through the window, as the system delivers it: press, release, press and double click, release.
    const QPoint at = grid_->viewport()->mapTo(&window_, CellCentre(5, 3));
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, at);

    // The first press and release of the double click is a Click of its own.
    EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{5, 3}}));
    EXPECT_EQ(doubleClicks_, (std::vector<std::pair<int, int>>{{5, 3}}));
    EXPECT_EQ(Current(), std::make_pair(5, 3));
}

TEST_F(GridControlInputTest, ArrowKeysMoveWithinTheNonFixedArea) {
    const struct {
        std::pair<int, int> from;
        Qt::Key key;
        std::pair<int, int> to;
    } cases[] = {
        {{2, 2}, Qt::Key_Up, {1, 2}},     {{2, 2}, Qt::Key_Down, {3, 2}},
        {{2, 2}, Qt::Key_Left, {2, 1}},   {{2, 2}, Qt::Key_Right, {2, 3}},
        {{1, 2}, Qt::Key_Up, {1, 2}},     {{2, 1}, Qt::Key_Left, {2, 1}},
        {{39, 2}, Qt::Key_Down, {39, 2}}, {{2, 3}, Qt::Key_Right, {2, 3}},
        {{0, 2}, Qt::Key_Left, {1, 1}},  // from a fixed cell that code made current
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << Label(c.from.first, c.from.second).toStdString() << " key " << c.key);
        grid_->SetRow(c.from.first);
        grid_->SetCol(c.from.second);
        QTest::keyClick(grid_, c.key);
        EXPECT_EQ(Current(), c.to);
    }
    // Keyboard moves never raise Click.
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(GridControlInputTest, KeyDownReceivesOurKeyCodesAndShiftState) {
    using Raised = std::vector<std::pair<int, int>>;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Raised raised;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {{37, 0}}},
        {Qt::Key_Up, Qt::NoModifier, {{38, 0}}},
        {Qt::Key_Right, Qt::NoModifier, {{39, 0}}},
        {Qt::Key_Down, Qt::NoModifier, {{40, 0}}},
        {Qt::Key_Return, Qt::NoModifier, {{13, 0}}},
        {Qt::Key_Space, Qt::NoModifier, {{32, 0}}},
        {Qt::Key_A, Qt::NoModifier, {{65, 0}}},
        {Qt::Key_7, Qt::NoModifier, {{55, 0}}},
        // The Shift or Ctrl key itself goes down first.
        {Qt::Key_Down, Qt::ShiftModifier, {{16, 1}, {40, 1}}},
        {Qt::Key_Home, Qt::ControlModifier, {{17, 2}, {36, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key);
        keys_.clear();
        QTest::keyClick(grid_, c.key, c.modifiers);
        EXPECT_EQ(keys_, c.raised);
    }
}

TEST_F(GridControlInputTest, KeyDownHandlerCancelsTheMoveByClearingTheCode) {
    grid_->KeyDown = [](int& code, int) {
        // The table maps Down to 40, so clearing the code cancels the move down, while Up still
        // moves row 2 to row 1.
        if (code == 40) code = 0;
    };
    grid_->SetRow(2);

    QTest::keyClick(grid_, Qt::Key_Down);
    EXPECT_EQ(grid_->Row(), 2);
    QTest::keyClick(grid_, Qt::Key_Up);
    EXPECT_EQ(grid_->Row(), 1);
}

TEST_F(GridControlInputTest, FocusEventsFollowTheFocusBetweenControls) {
    int got = 0;
    int lost = 0;
    grid_->GotFocus = [&] { ++got; };
    grid_->LostFocus = [&] { ++lost; };

    other_->setFocus();
    // The grid had the focus from SetUp, so moving it away raises LostFocus at once.
    EXPECT_EQ(lost, 1);
    ClickCell(2, 2);
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(grid_->hasFocus());
    other_->setFocus();
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(got, 1);
}

TEST_F(GridControlInputTest, KeysScrollTheCurrentCellIntoViewUnderTheFrozenHeader) {
    QScrollBar* bar = grid_->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);

    QTest::keyClick(grid_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Current(), std::make_pair(39, 3));
    // Ctrl+End makes the last cell 39,3 current and scrolls the bar to its end.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->value(), 0);

    QTest::keyClick(grid_, Qt::Key_PageUp);
    // PageUp makes the top row in view current: the fixed row count plus the bar's value.
    const int top = grid_->FixedRows() + bar->value();
    EXPECT_EQ(grid_->Row(), top);
    // The header row still sits at the top and the first row under it is the top row in view.
    ClickCell(0, 2);
    // A click on the header row changes nothing, so column 3 stays current.
    EXPECT_EQ(Current(), std::make_pair(top, 3));
    ClickCell(top, 2);
    EXPECT_EQ(Current(), std::make_pair(top, 2));

    QTest::keyClick(grid_, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    // Ctrl+Home goes back to the first non-fixed cell, 1,1, and scrolls to the top.
    EXPECT_EQ(Current(), std::make_pair(1, 1));
}

TEST_F(GridControlInputTest, HorizontalScrollKeepsTheFixedColumnAtTheLeft) {
    grid_->SetCols(30);
    grid_->SetTextMatrix(5, 0, "header");
    grid_->SetRow(5);

    QTest::keyClick(grid_, Qt::Key_End);
    QScrollBar* bar = grid_->horizontalScrollBar();
    EXPECT_EQ(grid_->Col(), 29);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->value(), 0);

    // The fixed column stays at the left; clicking it brings the first non-fixed column back.
    ClickCell(5, 0);
    // Clicking the fixed column selects column 1 and scrolls that column back into view, bringing
    // the bar to 0.
    EXPECT_EQ(Current(), std::make_pair(5, 1));
    EXPECT_EQ(bar->value(), 0);
    ClickCell(5, 28);
    EXPECT_EQ(Current(), std::make_pair(5, 28));
}

TEST_F(GridControlInputTest, ScrollBarFollowsRowsAppendedOneAtATime) {
    QScrollBar* bar = grid_->verticalScrollBar();
    grid_->SetRows(3);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());

    while (grid_->Rows() < 100) grid_->SetRows(grid_->Rows() + 1);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    const QPoint last = CellCentre(99, 2);
    // With the bar at its end, the last row's bottom edge fits inside the viewport.
    EXPECT_LE(last.y() + ToPixels(grid_->RowHeight()) / 2, grid_->viewport()->height());
    ClickCell(99, 2);
    EXPECT_EQ(Current(), std::make_pair(99, 2));

    grid_->SetRows(3);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    // Shrinking from 100 rows hides the bar again and clamps the current row from 99 to 2.
    EXPECT_EQ(grid_->Row(), 2);
}

TEST_F(GridControlInputTest, MouseWheelScrollsTheRows) {
    QScrollBar* bar = grid_->verticalScrollBar();
    const QPoint at = CellCentre(3, 2);
    // A negative vertical angle delta of one 120-unit step scrolls the rows down.
    QWheelEvent wheel(at, grid_->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid_->viewport(), &wheel);

    EXPECT_GT(bar->value(), 0);
    // Wheel scrolling moves the view only, so the current cell stays 1,1.
    EXPECT_EQ(Current(), std::make_pair(1, 1));
}

TEST_F(GridControlInputTest, PaintsTheHeaderAndTheCurrentCellAfterScrolling) {
    grid_->SetRows(60);  // rows 40.. are empty, so their pixels show only the cell colours
    grid_->SetRow(45);
    grid_->SetCol(2);
    // With the bar at 44, row 45 is drawn in the first slot under the header row, where CellCentre
    // puts it.
    grid_->verticalScrollBar()->setValue(44);

    const QImage image = grid_->viewport()->grab().toImage();
    const QPalette palette = grid_->palette();
    const auto pixel = [&](int row, int col) {
        const QPoint centre = CellCentre(row, col);
        // Samples 20 pixels left of a cell's centre, in a row whose cells hold no text.
        return image.pixelColor(centre.x() - 20, centre.y());
    };
    EXPECT_EQ(pixel(45, 2), palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(pixel(46, 2), palette.color(QPalette::Active, QPalette::Base));
    // Row 45 is checked at the current cell, at the cell below it and at the fixed column. They
    // must show the highlight, base and button colours.
    EXPECT_EQ(pixel(45, 0), palette.color(QPalette::Active, QPalette::Button));

    const QPoint header = CellCentre(0, 2);
    // The header row stays painted with the button colour at the top, even after scrolling.
    EXPECT_EQ(image.pixelColor(header.x() + 25, header.y()),
              palette.color(QPalette::Active, QPalette::Button));
}

}  // namespace
}  // namespace vantrelisk
