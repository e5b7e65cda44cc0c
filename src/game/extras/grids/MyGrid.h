// A rectangle of values that tells its listeners when one is set.
#pragma once

#include "engine/core/Log.h"
#include "game/services/Prelude.h"

namespace QEL::inline Map {

/// Off the grid, reading gives the type's default and writing does nothing.
template <class TGridObject>
class MyGrid {
public:
    struct OnGridValueChangedEventArgs {
        int x, y;
        TGridObject value;
    };

    /// Cells to a world unit.
    static constexpr float wposoffset = 1.1904762f;

    const int width, height;
    const float cellSize;
    Event<MyGrid&, const OnGridValueChangedEventArgs&> OnGridValueChanged;

    /// Filled column by column; the factory may read the cells that it has made already.
    template <std::invocable<MyGrid&, int, int> Factory>
    MyGrid(int columns, int rows, float size, Factory factory)
        : width(columns), height(rows), cellSize(size), grid_(std::size_t(columns) * rows) {
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                grid_[IndexOf(x, y)] = factory(*this, x, y);
    }

    bool CheckPos(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    static int2 GetXY(float3 wpos) {
        const float2 scaled = float2(wpos) * wposoffset;
        Log::Info("{0},{1}", scaled.x, scaled.y);
        return {RoundToInt(scaled.x), RoundToInt(scaled.y)};
    }

    void SetValue(int2 pos, const TGridObject& val) { SetValue(pos.x, pos.y, val); }
    void SetValue(float3 wpos, const TGridObject& val) { SetValue(GetXY(wpos), val); }
    void SetValue(int x, int y, const TGridObject& val) {
        if (!CheckPos(x, y))
            return;
        grid_[IndexOf(x, y)] = val;
        OnGridValueChanged.Raise(*this, {x, y, val});
    }

    TGridObject GetValue(int x, int y) const { return CheckPos(x, y) ? grid_[IndexOf(x, y)] : TGridObject{}; }
    TGridObject GetValue(int2 pos) const { return GetValue(pos.x, pos.y); }
    TGridObject GetValue(float3 wpos) const {
        const int2 cell = GetXY(wpos);
        if (CheckPos(cell.x, cell.y))
            Log::Info("x:{0},y:{1}", cell.x, cell.y);
        return GetValue(cell);
    }

    /// Only pointers and optionals can be empty; a zero is a value.
    bool IsEmpty(int2 pos) const {
        if constexpr (requires(TGridObject value) {
                          *value;
                          !value;
                      })
            return !GetValue(pos);
        else
            return false;
    }

private:
    std::size_t IndexOf(int x, int y) const { return std::size_t(x) * height + y; }

    std::vector<TGridObject> grid_;
};

} // namespace QEL::inline Map
