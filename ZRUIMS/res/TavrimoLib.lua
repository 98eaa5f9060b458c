-- TavrimoLib: the functions that expressions of dialog descriptions call as IIF, XOR, OR and AND.
-- Truth follows Lua: every value but nil and false is true.
local TavrimoLib = {}

-- whenTrue when the condition holds, else whenFalse.
function TavrimoLib.IIF(condition, whenTrue, whenFalse)
    if condition then
        return whenTrue
    end
    return whenFalse
end

-- True when exactly one of the two holds.
function TavrimoLib.XOR(a, b)
    return (not a) ~= (not b)
end

-- True when any of the arguments holds.
function TavrimoLib.OR(...)
    for i = 1, select("#", ...) do
        if (select(i, ...)) then
            return true
        end
    end
    return false
end

-- True when every argument holds.
function TavrimoLib.AND(...)
    for i = 1, select("#", ...) do
        if not (select(i, ...)) then
            return false
        end
    end
    return true
end

return TavrimoLib
