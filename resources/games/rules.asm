# The rule programs of all games; docs/games.md explains the language.
#
# A program leaves its verdict on the stack, and 0 means yes; IF, too, takes its first branch on 0.
# Comments show what a piece takes from the stack and leaves there: (before -- after).
# Every piece that ends a program early relies on a BLOCK coming next.

ace: 1
king: 13

never: PUSH 1
always: PUSH 0
not: IF never ELSE always END_IF


# Cards. A card is (suit rank); a missing one is (0 0), a face-down one (6 15).

# ( -- card) The card under the highest `depth` cards of the selected list.
read_card(depth):
    PUSH depth
    LOOP
        SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF
        DUP IF DROP SUIT RANK BREAK END_IF
        PUSH 1 SUB NEXT_CARD
    END_LOOP
    REWIND

card(depth): BLOCK read_card(depth) EXIT_BLOCK END_BLOCK
other_card(depth): BLOCK SWITCH_LIST read_card(depth) SWITCH_LIST EXIT_BLOCK END_BLOCK

# ( -- card) The lowest of the moving cards: all are stacked, and all but the last dropped again.
picked_card:
    BLOCK
        PUSH 0
        LOOP SUIT IF BREAK END_IF SUIT RANK NEXT_CARD END_LOOP
        PUSH 0
        LOOP
            SWAP DUP IF DROP DROP PUSH 0 PUSH 0 REWIND EXIT_BLOCK END_IF
            SWAP DUP IF BREAK END_IF
            PUSH 1 SUB ROLL_DOWN DROP DROP ROLL_UP
        END_LOOP
        DROP ROLL_DOWN ROLL_DOWN
        LOOP IF BREAK END_IF DROP END_LOOP
        ROLL_UP ROLL_UP REWIND EXIT_BLOCK
    END_BLOCK

# (card -- verdict)
is_missing: ABS SWAP ABS ADD
is_face_down: PUSH 15 SUB ABS SWAP PUSH 6 SUB ABS ADD

# The two variables hold a card and the card that lies, or is to lie, on it.
lower: 0
upper: 1
remember(variable): BLOCK PUSH variable STORE_PAIR END_BLOCK
recall(variable): BLOCK PUSH variable LOAD END_BLOCK


# Ranks that a space takes. (rank -- verdict, never negative)

only(rank): PUSH rank SUB ABS
any_rank: DROP always
below(rank): DUP only(king) IF DROP PUSH 0 END_IF PUSH 1 ADD only(rank)


# Steps from one rank to the next. (lower upper -- verdict)

down: SUB PUSH 1 SUB
up: SUB PUSH 1 ADD
down_around: SWAP DUP only(ace) IF DROP PUSH 14 END_IF SWAP down
up_around: SWAP DUP only(king) IF DROP PUSH 0 END_IF SWAP up


# Suits that go together. (lower upper -- verdict, never negative)

color: PUSH 1 SUB PUSH 2 DIV
same_color: color ROLL_DOWN color ROLL_UP SUB ABS
alternate_color: same_color PUSH 1 SUB ABS
same_suit: SUB ABS
other_suit: SUB not
any_suit: DROP DROP always

# ( -- verdict) The upper card may lie on the lower one. A face-down card fits no other.
fits(step, suits):
    recall(lower) recall(upper)
    BLOCK SWAP DROP step IF always ELSE never END_IF SWAP DROP EXIT_BLOCK END_BLOCK
    recall(lower) recall(upper)
    BLOCK DROP SWAP DROP suits EXIT_BLOCK END_BLOCK
    ADD


# Picking up. The first list holds the moving cards, the other the cards under them.

one_card: card(1) is_missing
leaves_a_card: other_card(0) is_missing not

# Enough for runs only where face-up cards can never lie out of order.
face_up: picked_card is_face_down not

run(step, suits):
    LOOP
        SUIT RANK remember(upper) DROP DROP NEXT_CARD
        SUIT IF always BREAK END_IF
        SUIT RANK remember(lower) DROP DROP
        fits(step, suits) IF ELSE never BREAK END_IF
    END_LOOP


# Dropping. The first list holds the moving cards, the other the pile that is to take them.

refuse_groups: one_card IF ELSE never EXIT_BLOCK END_IF

# Also remembers the two cards that would meet.
accept_into_space(ranks):
    other_card(0) remember(lower) is_missing
    picked_card remember(upper) SWAP DROP ranks
    ADD IF always EXIT_BLOCK END_IF

build(step, suits, ranks): accept_into_space(ranks) fits(step, suits)
build_singly(step, suits, ranks): accept_into_space(ranks) refuse_groups fits(step, suits)
foundation(step, rank): refuse_groups build(step, same_suit, only(rank))

up_to_three(rank): refuse_groups card(0) SWAP DROP only(rank) other_card(2) is_missing ADD


# Conditions of events. The first list holds the pile.

is_empty: SUIT RANK ADD
has_cards: is_empty not
top_is_face_down: card(0) is_face_down
top_has_rank(rank): RANK only(rank)
