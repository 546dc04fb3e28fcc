# Sourced by the scripts that make and check the Debian packages (scripts/packages,
# scripts/package-check, scripts/reproduce). The caller stands in the checkout's root
# and has sourced scripts/lib/version.sh.
#
# One package is made for each Debian release, from the same debian/ folder: its
# version is the program's with ~deb<release's number>u1 added (0.91~deb12u1 for
# Debian 12, 0.91~deb13u1 for Debian 13), so that one folder holds them side by side
# and upgrading Debian 12 to 13 upgrades the package too; the changelog entry that
# says so is added to the copy of the sources the package is made from.
#
#   debian_release_number RELEASE      12 for bookworm, 13 for trixie (distro-info-data)
#   debian_package_version RELEASE     0.91~deb12u1; fails unless debian/changelog's first
#                                      entry is the program's version
#   debian_tarball RELEASE build|check a clean system of RELEASE (scripts/lib/debian-chroot):
#                                      build holds build-essential and the build
#                                      dependencies of debian/control; check those and the
#                                      checkers (packages/debian-package-check.txt)
#   debian_source_tree RELEASE FOLDER  the checkout's files that git tracks or would
#                                      track, as they are in the work tree, copied to
#                                      FOLDER/klaverin-<package version>, with the
#                                      release's changelog entry, dated
#                                      SOURCE_DATE_EPOCH or the commit's time; prints
#                                      that folder

debian_release_number() {
    local number
    number="$(awk -F, -v release="$1" '$3 == release { print $1 }' /usr/share/distro-info/debian.csv 2>/dev/null)"
    [[ "$number" =~ ^[0-9]+$ ]] ||
        { echo "debian-package: $1 is no Debian release that distro-info-data knows" >&2; return 1; }
    echo "$number"
}

debian_package_version() {
    local version changelog_version number
    version="$(klaverin_version)"
    changelog_version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
    [ "$changelog_version" = "$version" ] || {
        echo "debian-package: debian/changelog begins with $changelog_version, CMakeLists.txt says $version" >&2
        return 1
    }
    number="$(debian_release_number "$1")"
    echo "$version~deb${number}u1"
}

# The build dependencies as package names, one a line: the first of each set of
# alternatives, whatever the build profile (the tests' too), parsed by dpkg's own code.
debian_build_depends() {
    perl -MDpkg::Control::Info -MDpkg::Deps -e '
        my $source = Dpkg::Control::Info->new($ARGV[0])->get_source();
        my $field = join(", ", grep { defined } map { $source->{$_} }
            qw(Build-Depends Build-Depends-Arch Build-Depends-Indep));
        my $deps = deps_parse($field, build_dep => 1, reduce_restrictions => 1)
            or die "cannot parse the build dependencies of $ARGV[0]\n";
        for my $dep ($deps->get_deps()) {
            ($dep) = $dep->get_deps() if $dep->isa("Dpkg::Deps::OR");
            print $dep->{package}, "\n";
        }' debian/control
}

debian_tarball() {
    local release="$1" kind="$2" lists folder
    folder="$(mktemp -d)"
    # The list's name names the tarball in the cache (scripts/lib/debian-chroot).
    lists=("$folder/klaverin-build-depends.txt")
    debian_build_depends >"${lists[0]}"
    lists+=(packages/debian-build.txt)
    [ "$kind" = build ] || lists+=(packages/debian-package-check.txt)
    scripts/lib/debian-chroot tarball "$release" "${lists[@]}" || { rm -rf "$folder"; return 1; }
    rm -rf "$folder"
}

debian_source_tree() {
    local release="$1" folder="$2" version number tree epoch
    version="$(debian_package_version "$release")"
    number="$(debian_release_number "$release")"
    tree="$folder/klaverin-$version"
    mkdir -p "$tree"
    # The packages' time: SOURCE_DATE_EPOCH if the caller sets it, else the commit's (as
    # the Windows packages', cmake/SourceDateEpoch.cmake). dpkg takes it from the
    # changelog's first entry, and lowers every later time in the packages to it; the
    # copied files all carry it, so that no earlier time of a checkout stays.
    epoch="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
    [[ "$epoch" =~ ^[0-9]+$ ]] ||
        { echo "debian-package: SOURCE_DATE_EPOCH or the commit's time is \"$epoch\", not seconds since 1970" >&2; return 1; }
    # Not build/ nor anything else .gitignore names; files deleted in the work tree
    # are left out.
    git ls-files -z --cached --others --exclude-standard --deduplicate |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done | tar --null --files-from=- --create --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
            --mode=a+rX,u+w,go-w --file=- |
        tar --extract --file=- --directory="$tree"
    {
        printf 'klaverin (%s) %s; urgency=medium\n\n' "$version" "$release"
        printf '  * Built for Debian %s (%s).\n\n' "$number" "$release"
        printf ' -- %s  %s\n\n' "$(dpkg-parsechangelog -l debian/changelog -S Maintainer)" \
            "$(LC_ALL=C date -u -R -d "@$epoch")"
        cat debian/changelog
    } >"$tree/debian/changelog"
    touch -d "@$epoch" "$tree/debian/changelog"
    echo "$tree"
}
