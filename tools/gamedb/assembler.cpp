/*
 * Translates tokens into opcode bytes in a single pass. Each word is looked up in the mnemonic
 * table and shown to Nesting, which keeps a stack of the open constructs, before its byte is
 * written. PUSH also consumes the token after it. An error is thrown as a SourceError at the token
 * concerned, so a caller never gets half a program.
 */
#include "tools/gamedb/assembler.h"

#include "engine/record_format.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace gamedb {
namespace {

// Serves both IsMnemonic and OpcodeOf, so a word that the one accepts is sure to have an opcode in
// the other.
const std::map<std::string_view, Opcode> kOpcodes = {
    {"PUSH", OP_PUSH},
    {"BLOCK", OP_BLOCK},
    {"END_BLOCK", OP_END_BLOCK},
    {"LOOP", OP_LOOP},
    {"END_LOOP", OP_END_LOOP},
    {"ADD", OP_ADD},
    {"SUB", OP_SUB},
    {"MUL", OP_MUL},
    {"DIV", OP_DIV},
    {"ABS", OP_ABS},
    {"DUP", OP_DUP},
    {"MOD2", OP_MOD2},
    {"DROP", OP_DROP},
    {"ROLL_DOWN", OP_ROLL_DOWN},
    {"ROLL_UP", OP_ROLL_UP},
    {"SWAP", OP_SWAP},
    {"STORE_PAIR", OP_STORE_PAIR},
    {"STORE_RUN", OP_STORE_RUN},
    {"BREAK", OP_BREAK},
    {"END_IF", OP_END_IF},
    {"ELSE", OP_ELSE},
    {"IF", OP_IF},
    {"NEXT_CARD", OP_NEXT_CARD},
    {"LOAD", OP_LOAD},
    {"RANK", OP_RANK},
    {"REWIND", OP_REWIND},
    {"EXIT_BLOCK", OP_EXIT_BLOCK},
    {"SUIT", OP_SUIT},
    {"SWITCH_LIST", OP_SWITCH_LIST},
};

// The blocks, loops and conditional parts that are open at some point of a program.
class Nesting {
public:
    void Follow(Opcode opcode, const Token& word)
    {
        switch (opcode) {
        case OP_BLOCK:
        case OP_LOOP:
        case OP_IF:
            // Only the address is kept, so the tokens must outlive this object. The token later
            // supplies the text to compare and the place to blame.
            m_open.push_back(&word);
            break;
        case OP_END_BLOCK:
            Close("BLOCK", word);
            break;
        case OP_END_LOOP:
            Close("LOOP", word);
            break;
        case OP_END_IF:
            Close("IF", word);
            break;
        case OP_ELSE:
            // The IF stays on the stack, so that one END_IF closes both parts.
            RequireInnermost("IF", word);
            break;
        case OP_BREAK:
            RequireLoop(word);
            break;
        default:
            break;
        }
    }

    void RequireAllClosed() const
    {
        // Blames the innermost open construct, at the word that opened it.
        if (!m_open.empty())
            throw SourceError(m_open.back()->where, m_open.back()->text + " is never closed");
    }

private:
    void RequireInnermost(const std::string& opener, const Token& word) const
    {
        // Only the top of the stack counts: in BLOCK LOOP END_BLOCK the top is LOOP, so the
        // complaint is "END_BLOCK without BLOCK".
        if (m_open.empty() || m_open.back()->text != opener)
            throw SourceError(word.where, word.text + " without " + opener);
    }

    void RequireLoop(const Token& word) const
    {
        // Any enclosing loop will do, since a BREAK usually sits in a condition: LOOP IF BREAK
        // END_IF END_LOOP passes, though IF is innermost.
        if (std::ranges::none_of(m_open, [](const Token* open) { return open->text == "LOOP"; }))
            throw SourceError(word.where, word.text + " without LOOP");
    }

    void Close(const std::string& opener, const Token& word)
    {
        RequireInnermost(opener, word);
        m_open.pop_back();
    }

    std::vector<const Token*> m_open;
};

Opcode OpcodeOf(const Token& word)
{
    const auto found = kOpcodes.find(word.text);
    if (found == kOpcodes.end())
        throw SourceError(word.where, Quoted(word.text) + " is not an instruction");
    return found->second;
}

BYTE OperandOf(const Token& push, std::span<const Token> rest)
{
    // A PUSH at the very end has no operand; the empty text makes from_chars fail just as a word
    // would. 256 fails too, being out of range for a BYTE.
    const std::string_view text = rest.empty() ? std::string_view() : rest.front().text;
    BYTE value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc())
        throw SourceError(push.where, "PUSH needs a number from 0 to 255");
    return value;
}

} // namespace

bool IsMnemonic(std::string_view word)
{
    return kOpcodes.contains(word);
}

Bytes Assemble(std::span<const Token> code)
{
    Bytes program;
    Nesting nesting;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const Token& word = code[at];
        const Opcode opcode = OpcodeOf(word);
        nesting.Follow(opcode, word);
        program.push_back(opcode);
        if (opcode == OP_PUSH) {
            // The increment steps onto the operand, and the loop's own one then steps past it.
            // PUSH 5 ADD becomes four bytes: OP_PUSH, 5, kPushMarker, OP_ADD. After a final PUSH
            // the subspan is empty but still valid.
            program.push_back(OperandOf(word, code.subspan(++at)));
            program.push_back(kPushMarker);
        }
    }
    nesting.RequireAllClosed();
    return program;
}

} // namespace gamedb
