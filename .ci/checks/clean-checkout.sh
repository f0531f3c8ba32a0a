# Proves: no command above left the checkout changed or with untracked files.
test -z "$(git status --porcelain)" || { git status --short; exit 1; }
