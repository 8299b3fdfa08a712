#!/usr/bin/perl
# Refuses a statement that contains co_await and also builds a braced value or a lambda that owns its
# captures. GCC 12 destroys such a temporary twice, which corrupts the heap and still compiles; named in
# a statement of its own before the wait, it is safe. The same statement may build one unseen: in the
# default argument of a function that it calls, in a macro, or as one of our aggregates built with
# parentheses; it calls none of them. A macro holds no co_await, and a coroutine lambda with captures is
# not called where it stands, as its closure, which holds them, is gone before its body has done. Give
# it files or folders; it reads the .h and .cpp files among them, says where each refusal is, and fails
# if there was one.
use strict;
use warnings;
use File::Find;

# The tokens that matter here, each as [text, line]. Comments and preprocessor lines are left out, but
# for `#if`, `#else` and `#endif`, each of which becomes a token of its own; a string or character
# literal becomes one token "" so that nothing inside it counts.
sub Tokens {
  my ($text) = @_;
  my @tokens;
  my ($line, $atLineStart) = (1, 1);
  pos($text) = 0;
  while (pos($text) < length($text)) {
    my $start = pos($text);
    if ($text =~ /\G(?:[ \t\r\f\x0B]+|\/\/[^\n]*|\/\*.*?\*\/)/gcs) {
      # Left out.
    } elsif ($text =~ /\G\n/gc) {
      $atLineStart = 1;
    } elsif ($atLineStart && $text =~ /\G#(?:[^\n]*\\\n)*[^\n]*/gc) {
      my ($directive) = substr($text, $start, pos($text) - $start) =~ /^#\s*(\w*)/;
      push @tokens, ['#if', $line] if $directive =~ /^if/;
      push @tokens, ['#else', $line] if $directive =~ /^el/;
      push @tokens, ['#endif', $line] if $directive eq 'endif';
    } else {
      if ($text =~ /\G(?:u8|u|U|L)?R"([^()\\\s]*)\(.*?\)\1"/gcs
          || $text =~ /\G(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"/gc
          || $text =~ /\G(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+'/gc) {
        push @tokens, ['""', $line];
      } elsif ($text =~ /\G\.?\d(?:[eEpP][-+]|'(?=\w)|[\w.])*/gc) {
        push @tokens, ['0', $line];
      } else {
        $text =~ /\G(?:[A-Za-z_]\w*|::|->|.)/gcs;
        push @tokens, [substr($text, $start, pos($text) - $start), $line];
      }
      $atLineStart = 0;
    }
    $line += (substr($text, $start, pos($text) - $start) =~ tr/\n//);
  }
  return @tokens;
}

# Words after which `[` opens a lambda rather than an index.
my %beforeLambda = map { $_ => 1 } qw(return co_return co_yield co_await throw case);
# Words before parentheses that call nothing.
my %notCalled = map { $_ => 1 } qw(if for while switch catch return co_return co_await co_yield sizeof
  alignof decltype noexcept requires static_assert throw);
# Words after which `{` opens a block.
my %beforeBlock = map { $_ => 1 } qw(else do try const noexcept override final mutable volatile);
# Words that make a statement declare a type or a namespace, whose `{` opens a body.
my %declaresBody = map { $_ => 1 } qw(struct class union enum namespace extern requires);

# What other files declare, which a waiting statement may build unseen: functions by name whose default
# argument is a braced aggregate, macros whose body is braced, and structs that declare no constructor.
my (%bracedDefault, %bracedMacro, %aggregate);
# Each braced default argument as [function, the words of its parameter], kept until every aggregate is
# known: one of another type runs a constructor, which the compiler gets right.
my @bracedDefaults;

# Gathers from one file's tokens the braced default arguments and the aggregates. A `{` after a `=`
# within parentheses is such a default; it counts for the word before the parentheses.
sub Gather {
  my @tokens = @_;
  my (@stack, @conditions);
  for (my $i = 0; $i < @tokens; ++$i) {
    my $token = $tokens[$i][0];
    my $top = $stack[-1];
    if ($token eq '#if') {
      push @conditions, scalar(@stack);
    } elsif ($token eq '#else') {
      $#stack = $conditions[-1] - 1 if @conditions && @stack > $conditions[-1];
    } elsif ($token eq '#endif') {
      pop @conditions;
    } elsif ($token eq '(') {
      my $before = $i > 0 ? $tokens[$i - 1][0] : '';
      push @stack, { kind => '(', name => $before =~ /^[A-Za-z_]/ && !$notCalled{$before} ? $before : '',
                     defaulted => 0, words => [] };
    } elsif ($token eq '[' || $token eq '{') {
      if ($token eq '{') {
        push @bracedDefaults, map { [$_->{name}, [@{ $_->{words} }]] }
          grep { $_->{kind} eq '(' && $_->{defaulted} && $_->{name} } @stack;
      }
      push @stack, { kind => $token };
    } elsif ($token =~ /^[)\]}]$/) {
      pop @stack;
    } elsif ($top && $top->{kind} eq '(' && $token eq ',') {
      @$top{qw(defaulted words)} = (0, []);
    } elsif ($top && $top->{kind} eq '(' && $token eq '=' && $tokens[$i - 1][0] !~ /^[=!<>]$/
             && ($i + 1 >= @tokens || $tokens[$i + 1][0] ne '=')) {
      $top->{defaulted} = 1;
    } elsif ($token eq 'struct' && ($i == 0 || $tokens[$i - 1][0] ne 'enum') && $i + 1 < @tokens
             && $tokens[$i + 1][0] =~ /^[A-Za-z_]\w*$/) {
      my $name = $tokens[$i + 1][0];
      my $j = $i + 2;
      ++$j while $j < @tokens && $tokens[$j][0] !~ /^[{;()<=]$/;
      next if $j >= @tokens || $tokens[$j][0] ne '{';
      my ($depth, $constructed) = (0, 0);
      for (; $j < @tokens; ++$j) {
        $depth += $tokens[$j][0] eq '{' ? 1 : $tokens[$j][0] eq '}' ? -1 : 0;
        last if $depth == 0;
        $constructed ||= $tokens[$j][0] eq $name && $j + 1 < @tokens && $tokens[$j + 1][0] eq '(';
      }
      $aggregate{$name} = 1 unless $constructed;
    }
    push @{ $top->{words} }, $token if $top && $top->{kind} eq '(' && $token =~ /^[A-Za-z_]/;
  }
}

# Gathers the macros of one file's text whose body is braced, and refuses one whose body holds
# co_await, since a wait written through it is a wait that nothing here reads.
sub GatherMacros {
  my ($file, $text) = @_;
  my $refused = 0;
  while ($text =~ /^[ \t]*#[ \t]*define[ \t]+(\w+)((?:[^\n]*\\\n)*[^\n]*)/gm) {
    my ($name, $body) = ($1, $2);
    my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
    $body =~ s/\/\/[^\n]*|\/\*.*?\*\/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])+'//gs;
    if ($body =~ /\bco_await\b/) {
      print "$file:$line: the macro $name holds co_await, which hides what its statements build from this "
          . "check. Write the wait out.\n";
      ++$refused;
    }
    $bracedMacro{$name} = 1 if $body =~ /[{]/;
  }
  return $refused;
}

# Walks the tokens with a stack of open brackets. A block (a body, or a lambda's) holds statements; the
# parentheses, index brackets and braced values inside a statement belong to it. A lambda's body is a
# block of its own, but the lambda stays part of the statement around it.
sub Check {
  my ($file, @tokens) = @_;
  my $refused = 0;
  my @stack = ({ kind => 'block', statement => NewStatement() });
  my $lambda = '';    # '' or where a lambda stands after its captures: 'captures', 'parameters'
  my $lambdaCaptures = 0;    # or the line of a lambda's captures
  my $previous = ';';
  my @conditions;    # the depth of the stack at each open `#if`

  my $statementOf = sub {
    for my $frame (reverse @stack) { return $frame->{statement} if $frame->{kind} eq 'block' }
  };
  my $end = sub {
    my ($frame) = @_;
    my $statement = $frame->{statement};
    if (defined $statement->{awaitLine}) {
      for my $fault (@{ $statement->{faults} }) {
        printf "%s:%d: %s in a statement that contains co_await (line %d), where GCC 12 destroys "
            . "aggregates and captures twice. Name it in a statement of its own before the wait.\n",
          $file, $fault->[1], $fault->[0], $statement->{awaitLine};
        ++$refused;
      }
    }
    $frame->{statement} = NewStatement();
  };

  for (my $i = 0; $i < @tokens; ++$i) {
    my ($token, $line) = @{ $tokens[$i] };
    # Each branch of an `#if` starts from the brackets that were open at the `#if`.
    if ($token eq '#if') {
      push @conditions, scalar(@stack);
      next;
    } elsif ($token eq '#else') {
      $end->(pop @stack) while @conditions && @stack > $conditions[-1];
      next;
    } elsif ($token eq '#endif') {
      pop @conditions;
      next;
    }
    my $top = $stack[-1];
    my $wasLambda = $lambda;
    $lambda = '';

    my $calls = $i + 1 < @tokens && $tokens[$i + 1][0] eq '(';
    if ($token eq 'co_await') {
      $statementOf->()->{awaitLine} //= $line;
      for my $frame (reverse @stack) {
        next unless $frame->{lambdaBody};
        $frame->{awaits} = 1;
        last;
      }
    } elsif ($calls && $bracedDefault{$token}) {
      push @{ $statementOf->()->{faults} }, ["a call of $token, whose default argument is braced", $line];
    } elsif ($calls && $aggregate{$token} && $i + 2 < @tokens && $tokens[$i + 2][0] ne ')') {
      push @{ $statementOf->()->{faults} }, ["$token built with parentheses, an aggregate", $line];
    } elsif ($bracedMacro{$token}) {
      push @{ $statementOf->()->{faults} }, ["the macro $token, which builds a braced value", $line];
    } elsif ($token eq '[' && $i + 1 < @tokens && $tokens[$i + 1][0] eq '[') {
      # An attribute.
      my $depth = 0;
      for (; $i < @tokens; ++$i) {
        $depth += $tokens[$i][0] eq '[' ? 1 : $tokens[$i][0] eq ']' ? -1 : 0;
        last if $depth == 0;
      }
      next;
    } elsif ($token eq '[' && OpensIndex(\@tokens, $i)) {
      push @stack, { kind => '[' };
    } elsif ($token eq '[') {
      my ($captures, $depth) = ('', 0);
      for (++$i; $i < @tokens; ++$i) {
        my $inner = $tokens[$i][0];
        $depth += $inner =~ /^[([{]$/ ? 1 : $inner =~ /^[)\]}]$/ ? -1 : 0;
        last if $depth < 0;
        $captures .= ($depth == 0 && $inner eq ',') ? ',' : " $inner";
      }
      my @owned = grep { !/^\s*(?:this|&(?:\s*\w+)?(?:\s*=.*)?)\s*$/ } split(/,/, $captures);
      $lambdaCaptures = $captures =~ /\S/ ? $line : 0;
      push @{ $statementOf->()->{faults} }, ['a lambda that owns its captures', $line]
        if $lambdaCaptures && @owned;
      $lambda = 'captures';
      $previous = ']';
      next;
    } elsif ($token eq '(') {
      push @stack, { kind => '(', lambda => $wasLambda };
    } elsif ($token eq '{' && $wasLambda) {
      push @stack,
        { kind => 'block', lambdaBody => 1, captures => $lambdaCaptures, statement => NewStatement() };
    } elsif ($token eq '{' && $top->{kind} eq 'block' && OpensBlock($previous, $top->{statement})) {
      $end->($top);
      push @stack, { kind => 'block', statement => NewStatement() };
    } elsif ($token eq '{') {
      push @{ $statementOf->()->{faults} }, ['a braced value', $line];
      push @stack, { kind => '{' };
    } elsif ($token =~ /^[)\]}]$/) {
      my $closing = { ')' => '(', ']' => '[', '}' => '{' }->{$token};
      my $frame = pop @stack;
      my $kind = $frame && $frame->{kind} eq 'block' ? '{' : $frame && $frame->{kind};
      die "$file:$line: cannot follow the brackets here\n" if !$frame || !@stack || $kind ne $closing;
      if ($frame->{lambdaBody} && $frame->{captures} && $frame->{awaits} && $calls) {
        print "$file:$frame->{captures}: a coroutine lambda with captures, called where it stands: its "
            . "closure is gone before its body has done. Pass what it needs as parameters, which the routine "
            . "keeps.\n";
        ++$refused;
      }
      if ($frame->{kind} eq 'block') {
        $end->($frame);
        $stack[-1]{statement} = NewStatement() if $stack[-1]{kind} eq 'block' && !$frame->{lambdaBody};
      }
      $lambda = 'parameters' if $token eq ')' && $frame->{lambda};
    } elsif ($token eq ';' && $top->{kind} eq 'block') {
      $end->($top);
    } elsif ($wasLambda && $token =~ /^(?:\w+|->|::|<|>|&|\*|,)$/) {
      # What may stand between a lambda's captures and its body: specifiers and a return type.
      $lambda = $wasLambda;
    }

    if ($stack[-1]{kind} eq 'block' && $token =~ /^(?:\w+|->|\)|=)$/) {
      push @{ $stack[-1]{statement}{words} }, $token;
    }
    $previous = $token;
  }
  die "$file: a bracket is left open\n" if @stack != 1;
  $end->($stack[0]);
  return $refused;
}

# Whether the `[` at `i` opens an index or the names of a structured binding rather than a lambda.
sub OpensIndex {
  my ($tokens, $i) = @_;
  my $j = $i - 1;
  --$j while $j >= 0 && $tokens->[$j][0] eq '&';
  return 0 if $j < 0;
  my $before = $tokens->[$j][0];
  return $before eq 'auto' if $j < $i - 1;
  return $before =~ /^\w/ && !$beforeLambda{$before} || $before =~ /^[)\]>]$/;
}

sub NewStatement {
  return { awaitLine => undef, faults => [], words => [] };
}

# Whether a `{` in a block, after the token `previous`, opens a block rather than a braced value.
sub OpensBlock {
  my ($previous, $statement) = @_;
  return 1 if $previous =~ /^[;{}):&]$/ || $beforeBlock{$previous};
  return 0 unless $previous =~ /^\w/ || $previous eq '>' || $previous eq '""';
  my @words = @{ $statement->{words} };
  return 1 if grep { $declaresBody{$_} } @words;
  # A function whose return type trails, as in `auto Name() -> Type {`.
  my $words = join(' ', @words);
  return $words =~ /\) ->(?: \w+)*$/ && $words !~ /=/;
}

my @files;
for my $path (@ARGV) {
  if (-d $path) {
    find({ wanted => sub { push @files, $File::Find::name if /\.(h|cpp)$/ && -f }, no_chdir => 1 }, $path);
  } else {
    push @files, $path;
  }
}

my $refused = 0;
my %texts;
for my $file (sort @files) {
  open(my $in, '<', $file) or die "cannot read $file: $!\n";
  $texts{$file} = do { local $/; <$in> };
  close($in);
  Gather(Tokens($texts{$file}));
  $refused += GatherMacros($file, $texts{$file});
}
for my $default (@bracedDefaults) {
  my ($name, $words) = @$default;
  $bracedDefault{$name} = 1 if grep { $aggregate{$_} } @$words;
}
for my $file (sort @files) {
  $refused += Check($file, Tokens($texts{$file})) if $texts{$file} =~ /\bco_await\b/;
}
exit($refused ? 1 : 0);
