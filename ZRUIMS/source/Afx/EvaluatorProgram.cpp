// The macro evaluator's programs: lines and segments, the statements that steer them, and
// macros read from XML.
#include "Evaluator.h"

#include "AfxMessageBox.h"
#include "RegistryInfo.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <pugixml.hpp>

namespace
{
// Counts the program runs and macro calls in progress; the outermost one starts the run's
// budget and ends a stopped run.
struct EvaluatorRunGuard
{
    int& depth;
    bool& aborting;
    explicit EvaluatorRunGuard(int& d, bool& a) : depth(d), aborting(a) { ++depth; }
    ~EvaluatorRunGuard()
    {
        if (--depth == 0)
            aborting = false;
    }
};

// Ends a macro call's scope however the body run ends.
struct EvaluatorScopeGuard
{
    std::deque<std::map<ZRString, ZRString>>& scopes;
    ~EvaluatorScopeGuard() { scopes.pop_back(); }
};
} // namespace

bool ZREvaluationEngine::GetNextLine(ZRString text, ZRString& line, int& position)
{
    const int length = text.GetLength();
    if (position < 0)
        position = 0;
    if (position >= length)
        return false;
    const int end = text.Find('\n', position);
    if (end < 0)
    {
        line = text.Mid(position);
        position = length;
    }
    else
    {
        line = text.Mid(position, end - position);
        position = end + 1;
    }
    return true;
}

bool ZREvaluationEngine::GetNextSegment(const ZRString& line, ZRString& segment, int& state,
                                        int& position)
{
    ZRString code = line;
    const int comment = line.Find(m_strLineComment);
    if (comment >= 0)
    {
        code = line.Left(comment);
        ZRString trimmed(code);
        trimmed.Trim();
        if (trimmed.IsEmpty())
        {
            state = 4;
            return false;
        }
    }
    if (position >= code.GetLength())
        return false;
    segment = code.Mid(position < 0 ? 0 : position);
    segment.Trim();
    state = 2;
    position = code.GetLength();
    return true;
}

void ZREvaluationEngine::AbortRun(const ZRString& message)
{
    m_bAborting = true;
    // The report itself must not end the run another way, also when memory is short.
    try
    {
        ReportError(message);
    }
    catch (const std::exception&)
    {
    }
    throw ZREvaluateException();
}

void ZREvaluationEngine::AbortOnException()
{
    const char* what = "unknown error";
    bool memory = false;
    try
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        memory = true;
    }
    catch (const CMemoryException&)
    {
        memory = true;
    }
    catch (const std::exception& e)
    {
        what = e.what();
    }
    ZRString message;
    try
    {
        if (memory)
            message = "Program stopped: out of memory";
        else
            message.Format("Program stopped: %s", what);
    }
    catch (const std::exception&)
    {
    }
    AbortRun(message);
}

void ZREvaluationEngine::ReadLimits()
{
    RegistryInfo registry;
    int budget = 0;
    int seconds = 0;
    int limit = 0;
    registry.GetValue("Velmora\\Settings\\Macros", "MaxLoopPasses", budget, 0, false);
    registry.GetValue("Velmora\\Settings\\Macros", "MaxRunSeconds", seconds, 0, false);
    registry.GetValue("Velmora\\Settings\\Macros", "MaxTextLength", limit, 0, false);
    m_nStepBudget = budget > 0 ? budget : kDefaultRunBudget;
    m_nSecondsLimit = seconds > 0 ? seconds : kDefaultRunSeconds;
    m_nTextLimit = limit > 0 ? std::max<long long>(limit, kMinTextLimit) : kDefaultTextLimit;
}

void ZREvaluationEngine::ForgetLimits()
{
    m_nStepBudget = -1;
    m_nTextLimit = -1;
    m_nSecondsLimit = -1;
}

void ZREvaluationEngine::CountStep()
{
    // Read at the run's first loop pass or macro call: most runs never get here.
    if (m_nStepBudget < 0)
        ReadLimits();
    if (++m_nSteps > m_nStepBudget)
    {
        ZRString message;
        message.Format("Program stopped: it ran more than %lld loop passes and macro calls",
                       m_nStepBudget);
        AbortRun(message);
    }
    // The clock is read every 1024 steps: a step takes microseconds.
    if ((m_nSteps & 1023) == 0 &&
        std::chrono::steady_clock::now() - m_runStart - m_waited >
            std::chrono::seconds(m_nSecondsLimit))
    {
        ZRString message;
        message.Format("Program stopped: it ran for more than %lld seconds", m_nSecondsLimit);
        AbortRun(message);
    }
}

int ZREvaluationEngine::AskUser(const ZRString& text, UINT type)
{
    const auto start = std::chrono::steady_clock::now();
    const int answer = AfxMessageBox(text, type);
    m_waited += std::chrono::steady_clock::now() - start;
    return answer;
}

void ZREvaluationEngine::CheckTextLength(long long length)
{
    // Texts within the lowest limit need no look at the settings.
    if (length <= kMinTextLimit)
        return;
    if (m_nTextLimit < 0)
        ReadLimits();
    if (length > m_nTextLimit)
    {
        ZRString message;
        message.Format("Program stopped: a text grew beyond %lld bytes", m_nTextLimit);
        AbortRun(message);
    }
}

bool ZREvaluationEngine::EvaluateCode(const ZRString& program)
{
    const bool outermost = m_nRunDepth == 0;
    if (outermost)
    {
        m_nSteps = 0;
        m_runStart = std::chrono::steady_clock::now();
        m_waited = {};
        ForgetLimits();
        m_bAborting = false;
    }
    EvaluatorRunGuard run(m_nRunDepth, m_bAborting);

    bool result = true;
    try
    {
        std::vector<ZRString> lines;
        ZRString line;
        for (int position = 0; GetNextLine(program, line, position);)
            lines.push_back(line);

        unsigned int index = 0;
        int state = 0;
        while (index < lines.size())
        {
            ZRString output;
            bool seen = false;
            bool jumped = false;
            int position = 0;
            ZRString segment;
            if (GetNextSegment(lines[index], segment, state, position))
            {
                seen = true;
                if (EvaluateBranching(lines, segment, index))
                {
                    jumped = true;
                }
                else
                {
                    ZRString value;
                    if (Evaluate(segment, value, 0))
                    {
                        output += value;
                    }
                    else
                    {
                        ReportError(segment);
                        result = false;
                    }
                }
            }
            if (state != 4)
            {
                if (m_bTrimOutputLines)
                    output.Trim();
                ZRString trimmed(output);
                trimmed.Trim();
                if (!seen || !trimmed.IsEmpty())
                {
                    CheckTextLength(static_cast<long long>(m_strResult.GetLength()) +
                                    output.GetLength() + 1);
                    m_strResult += output + "\n";
                }
            }
            if (!jumped)
                ++index;
        }
    }
    catch (const ZREvaluateException&)
    {
        // A stopped run ends every macro body up to the outermost run.
        if (m_bAborting && !outermost)
            throw;
        result = false;
    }
    catch (const std::exception&)
    {
        // The run's own work (its lines, its output) ran out of memory.
        try
        {
            AbortOnException();
        }
        catch (const ZREvaluateException&)
        {
            if (!outermost)
                throw;
        }
        result = false;
    }
    if (result)
    {
        try
        {
            if (EvaluateBool(GetGlobalVariable("$EXIT")))
                result = false;
        }
        catch (const ZREvaluateException&)
        {
            result = false;
        }
    }
    return result;
}

int ZREvaluationEngine::FindMatching(const ZRString& keyword, const std::vector<ZRString>& lines,
                                     unsigned int start, bool backward)
{
    int count = 0;
    int state = 0;
    const int step = backward ? -1 : 1;
    for (long i = static_cast<long>(start) + step; i >= 0 && i < static_cast<long>(lines.size());
         i += step)
    {
        ZRString segment;
        int position = 0;
        if (!GetNextSegment(lines[i], segment, state, position))
            continue;
        ZRString token;
        int tokenPosition = 0;
        GetNextToken(segment, token, tokenPosition);
        token.MakeUpper();
        int namePosition = 0;
        const ZRString name = GetFunctionName(token, namePosition);
        if ((token == keyword || name == keyword) && count == 0)
            return static_cast<int>(i);
        if (name == "IF" || name == "FOREACH" || name == "WHILE")
            ++count;
        if (token == "ENDIF" || token == "ENDFOREACH" || token == "ENDWHILE")
            --count;
        if ((!backward && count < 0) || (backward && count > 0))
            return -1;
    }
    return -1;
}

bool ZREvaluationEngine::EvaluateForEach(const ZRString& parameter)
{
    if (parameter.CompareNoCase("OBJECT") != 0)
    {
        ReportError(ZRString("FOREACH parameter not valid"));
        throw ZREvaluateException();
    }
    // This evaluator holds no objects to visit, so the loop is over before its first pass; an
    // evaluator that has objects answers for them.
    return false;
}

bool ZREvaluationEngine::EvaluateBranching(const std::vector<ZRString>& lines,
                                           const ZRString& segment, unsigned int& index)
{
    ZRString token;
    int tokenPosition = 0;
    if (!GetNextToken(segment, token, tokenPosition))
        return false;
    int open = 0;
    const ZRString keyword = GetFunctionName(token, open);
    const ZRString parameters = keyword.IsEmpty() ? ZRString() : ZRString(token.Mid(open));
    auto fail = [this](const char* message)
    {
        ReportError(ZRString(message));
        throw ZREvaluateException();
    };

    if (keyword == "IF" || (keyword == "ELSEIF" && (m_ifStack.empty() || !m_ifStack.back())))
    {
        const int elseLine = FindMatching("ELSE", lines, index, false);
        const int elseIfLine = FindMatching("ELSEIF", lines, index, false);
        const int endIfLine = FindMatching("ENDIF", lines, index, false);
        if (keyword == "IF")
            m_ifStack.push_back(false);
        if (endIfLine < 0)
            fail("No Matching ENDIF for IF/ELSEIF found");
        ZRString condition;
        if (!ExtractParameters(parameters, condition))
            fail("No Parameters for IF/ELSEIF found");
        ZRString value;
        if (!Evaluate(condition, value, 0))
        {
            ReportError(ZRString("Error in Parameter evaluation for IF/ELSEIF found"));
            if (m_bErrorReporting)
                throw ZREvaluateException();
            return false;
        }
        if (ConvertToBool(value))
        {
            ++index;
            if (!m_ifStack.empty())
                m_ifStack.back() = true;
        }
        else if (elseIfLine >= 0)
        {
            index = elseIfLine;
        }
        else if (elseLine >= 0)
        {
            index = elseLine + 1;
        }
        else
        {
            index = endIfLine + 1;
            if (!m_ifStack.empty())
                m_ifStack.pop_back();
        }
        return true;
    }
    if (token == "ELSE" || keyword == "ELSEIF")
    {
        const int endIfLine = FindMatching("ENDIF", lines, index, false);
        if (endIfLine < 0)
            fail("No Matching ENDIF for ELSE/ELSEIF found");
        index = endIfLine + 1;
        if (!m_ifStack.empty())
            m_ifStack.pop_back();
        return true;
    }
    if (token == "ENDIF")
    {
        if (!m_ifStack.empty())
            m_ifStack.pop_back();
        ++index;
        return true;
    }
    if (keyword == "FOREACH")
    {
        ZRString parameter;
        if (!ExtractParameters(parameters, parameter))
            fail("No Parameters for FOREACH found");
        ZRString value;
        if (!Evaluate(parameter, value, 0))
        {
            ReportError(ZRString("Wrong parameter in FOREACH found"));
            if (m_bErrorReporting)
                throw ZREvaluateException();
            return false;
        }
        if (EvaluateForEach(value))
        {
            ++index;
            return true;
        }
        const int endLine = FindMatching("ENDFOREACH", lines, index, false);
        if (endLine < 0)
            fail("No Matching ENDFOREACH found");
        index = endLine + 1;
        return true;
    }
    if (token == "ENDFOREACH")
    {
        const int startLine = FindMatching("FOREACH", lines, index, true);
        if (startLine < 0)
            fail("No matching FOREACH for ENDFOREACH found");
        CountStep();
        index = startLine;
        return true;
    }
    if (keyword == "WHILE")
    {
        ZRString condition;
        if (!ExtractParameters(parameters, condition))
            fail("No Parameters for WHILE found");
        ZRString value;
        if (!Evaluate(condition, value, 0))
        {
            ReportError(ZRString("Wrong parameter in ENDWHILE found"));
            if (m_bErrorReporting)
                throw ZREvaluateException();
            return false;
        }
        if (ConvertToBool(value))
        {
            ++index;
            return true;
        }
        const int endLine = FindMatching("ENDWHILE", lines, index, false);
        if (endLine < 0)
            fail("No Matching ENDWHILE found");
        index = endLine + 1;
        return true;
    }
    if (token == "ENDWHILE")
    {
        const int startLine = FindMatching("WHILE", lines, index, true);
        if (startLine < 0)
            fail("No matching WHILE for ENDWHILE found");
        CountStep();
        index = startLine;
        return true;
    }
    return false;
}

bool ZREvaluationEngine::LoadMacros(pugi::xml_node& node)
{
    bool result = true;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_element ||
            ZRString(child.name()).CompareNoCase("Macro") != 0)
            continue;
        const ZRString name = child.attribute("Name").value();
        if (name.IsEmpty())
        {
            ReportError(ZRString("Unnamed Macro found!"));
            result = false;
            continue;
        }
        // The body is the element's text content.
        auto* macro = new ZREvaluationMacro(name, ZRString(child.child_value()));
        for (int n = 1;; ++n)
        {
            ZRString param;
            ZRString def;
            param.Format("Param%d", n);
            def.Format("Default%d", n);
            const ZRString paramName = child.attribute(param).value();
            if (paramName.IsEmpty())
                break;
            macro->AddParameter(paramName, ZRString(child.attribute(def).value()));
        }
        auto& slot = m_macros[name];
        delete slot;
        slot = macro;
    }
    return result;
}

bool ZREvaluationEngine::EvaluateMacro(ZREvaluationMacro* macro, const ZRString& text, int position,
                                       ZRString& result, int depth)
{
    if (m_nRunDepth == 0)
    {
        m_nSteps = 0;
        m_runStart = std::chrono::steady_clock::now();
        m_waited = {};
        ForgetLimits();
        m_bAborting = false;
    }
    EvaluatorRunGuard run(m_nRunDepth, m_bAborting);
    if (static_cast<int>(m_scopes.size()) >= kMaxMacroNesting)
    {
        ZRString message;
        message.Format("Macro calls nested more than %d deep: %s", kMaxMacroNesting,
                       macro->GetName().GetString());
        AbortRun(message);
    }
    CountStep();

    LocalMap locals;
    const auto& params = macro->GetParameters();
    for (const auto& param : params)
        locals[param.first] = param.second;
    ZRString inner;
    if (ExtractParameters(text.Mid(position), inner))
    {
        ZRString term;
        int at = 0;
        for (size_t i = 0; GetNextTerm(inner, term, at, ",;", false); ++i)
        {
            if (i >= params.size())
                continue;
            ZRString value;
            if (Evaluate(term, value, depth + 1))
                locals[params[i].first] = value;
        }
    }

    m_scopes.push_back(locals);
    EvaluatorScopeGuard guard{m_scopes};
    const bool ok = EvaluateCode(macro->GetBody());
    const auto value = m_globalVars.find("$" + macro->GetName());
    if (value != m_globalVars.end())
        result = value->second;
    return ok;
}
