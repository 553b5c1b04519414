#!/usr/bin/env bash
# The completion that "tovarune-cli completion bash" makes, driven as bash drives it: each
# line is split into COMP_WORDS as readline splits it ("=" a word of its own), the function
# that "complete" registered runs, and COMPREPLY is compared.
# Run: CompletionTest.sh PATH/TO/tovarune-cli
set -u
cli=$1
source <("$cli" completion bash) || { echo "the script does not load"; exit 1; }
function=$(complete -p tovarune-cli 2>/dev/null | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "nothing is registered for tovarune-cli"; exit 1; }

# The words bash offers for a command line whose cursor is at its end.
offers() {
  local line=${1//=/ = }
  read -ra COMP_WORDS <<<"$line"
  [[ $1 == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function" tovarune-cli
  echo "${COMPREPLY[*]}"
}

failures=0
# line | how to compare (exactly, or includes every word) | words
while IFS='|' read -r line how expected; do
  [ -z "$line" ] && continue
  got=$(offers "$line")
  case $how in
    exactly) [ "$got" = "$expected" ] ;;
    includes) for word in $expected; do [[ " $got " == *" $word "* ]] || false; done ;;
  esac || { echo "'$line': expected $how '$expected', got '$got'"; failures=$((failures + 1)); }
done <<'CASES'
tovarune-cli |includes|info set run diff completion --help --version
tovarune-cli se|exactly|set
tovarune-cli set game.sav member.1.level.war|exactly|member.1.level.warrior=
tovarune-cli set game.sav member.12.skill.30|exactly|member.12.skill.30= member.12.skill.300= member.12.skill.301= member.12.skill.302= member.12.skill.303=
tovarune-cli set game.sav member.|exactly|member.1. member.2. member.3. member.4. member.5. member.6. member.7. member.8. member.9. member.10. member.11. member.12. member.13.
tovarune-cli set game.sav item-m|exactly|item-max=
tovarune-cli set game.sav mon|exactly|money= money-clear= money-max=
tovarune-cli set game.sav money=5 bag.weapon.27|exactly|bag.weapon.27= bag.weapon.270= bag.weapon.271=
tovarune-cli set game.sav bag.s|exactly|bag.shield.
tovarune-cli set game.sav --area suspend -o out.sav member.2.hair-c|exactly|member.2.hair-colour=
tovarune-cli set game.sav money=|exactly|
tovarune-cli set |exactly|
tovarune-cli set game.sav --|includes|--area --output --in-place --help
tovarune-cli run game.sav item-m|exactly|item-max
tovarune-cli info game.sav --area |exactly|save suspend
tovarune-cli diff a.sav b.sav --area=|exactly|save suspend both
tovarune-cli convert game.sav --to |exactly|raw dsv
tovarune-cli bag game.sav w|exactly|weapon
tovarune-cli export game.sav --member 1|exactly|1 10 11 12 13
tovarune-cli completion |exactly|bash
CASES
[ $failures -eq 0 ] && echo "every line completes as expected"
exit $((failures > 0))
