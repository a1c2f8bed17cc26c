#pragma once
// A fixed grid of cells over an unbounded world of integer positions: world column x
// lives in column slot Mod(x, sizeX), row y in row slot Mod(y, sizeY). Each slot
// remembers the world column (row) that last wrote there and how many values it holds,
// so that a read or write reaching a slot held by another column or row is logged.
// Cells hold a value or none.

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/services/Log.h"
#include "vyrspace/tools/MathVyrSpace.h"
#include "vyrspace/tools/Point.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class RollingGrid {
public:
    // Sizes below 1 are taken as 1 (logged).
    RollingGrid(int sizeX, int sizeY)
        : m_SizeX(Checked(sizeX)), m_SizeY(Checked(sizeY)), m_ColItems(Count(m_SizeX)), m_RowItems(Count(m_SizeY)),
          m_ColIndices(Count(m_SizeX)), m_RowIndices(Count(m_SizeY)), m_Grid(Count(m_SizeX) * Count(m_SizeY)) {}

    // The cell's content; logged when its slots were last written by another column or row.
    const std::optional<T>& Get(int x, int y) const {
        const int a = MathVyrSpace::Mod(x, m_SizeX), b = MathVyrSpace::Mod(y, m_SizeY);
        if (TakenByAnother(m_ColItems, m_ColIndices, a, x) || TakenByAnother(m_RowItems, m_RowIndices, b, y))
            Engine::Log::Error("Position (" + std::to_string(x) + "," + std::to_string(y) + ") is outside of RollingGrid<" +
                               detail::ShortTypeName(typeid(T)) + "> current area.");
        return Cell(a, b);
    }
    const std::optional<T>& Get(const Point& point) const { return Get(point.x, point.y); }

    // Stores the value (none empties the cell) and gives its slots to this column and row.
    void Set(int x, int y, std::optional<T> value) {
        const int a = MathVyrSpace::Mod(x, m_SizeX), b = MathVyrSpace::Mod(y, m_SizeY);
        if (TakenByAnother(m_ColItems, m_ColIndices, a, x))
            Engine::Log::Error("Trying to write to col " + std::to_string(x) + " (" + std::to_string(a) +
                               ") but space already occupied by col " + std::to_string(m_ColIndices[Slot(a)]));
        if (TakenByAnother(m_RowItems, m_RowIndices, b, y))
            Engine::Log::Error("Trying to write to row " + std::to_string(y) + " (" + std::to_string(b) +
                               ") but space already occupied by row " + std::to_string(m_RowIndices[Slot(b)]));
        std::optional<T>& cell = Cell(a, b);
        if (cell == value) return;
        if (cell && value)
            Engine::Log::Error("Trying to write to cell " + std::to_string(x) + "," + std::to_string(y) +
                               " but cell is already occupied");
        const int change = !cell ? 1 : !value ? -1 : 0;
        cell = std::move(value);
        m_ColIndices[Slot(a)] = x;
        m_RowIndices[Slot(b)] = y;
        m_ColItems[Slot(a)] += change;
        m_RowItems[Slot(b)] += change;
    }
    void Set(const Point& point, std::optional<T> value) { Set(point.x, point.y, std::move(value)); }

    int sizeX() const { return m_SizeX; }
    int sizeY() const { return m_SizeY; }

private:
    static int Checked(int size) {
        if (size >= 1) return size;
        Engine::Log::Error("RollingGrid : size " + std::to_string(size) + " taken as 1");
        return 1;
    }
    static size_t Count(int size) { return static_cast<size_t>(size); }
    static size_t Slot(int slot) { return static_cast<size_t>(slot); }
    static bool TakenByAnother(const std::vector<int>& items, const std::vector<int>& indices, int slot, int world) {
        return items[Slot(slot)] > 0 && indices[Slot(slot)] != world;
    }
    std::optional<T>& Cell(int a, int b) { return m_Grid[Slot(a) + Slot(b) * Count(m_SizeX)]; }
    const std::optional<T>& Cell(int a, int b) const { return m_Grid[Slot(a) + Slot(b) * Count(m_SizeX)]; }

    int m_SizeX, m_SizeY;
    std::vector<int> m_ColItems, m_RowItems;      // values stored per slot
    std::vector<int> m_ColIndices, m_RowIndices;  // the world column / row that last wrote per slot
    std::vector<std::optional<T>> m_Grid;
};

}  // namespace VyrSpace
