#!/usr/bin/perl
# Refuses a statement that contains co_await and also builds a braced value or a lambda that owns its
# captures. GCC 12 destroys such a temporary twice, which corrupts the heap and still compiles; named in
# a statement of its own before the wait, it is safe. Give it files or folders; it reads the .h and .cpp
# files among them, says where each refused statement is, and fails if there was one.
use strict;
use warnings;
use File::Find;

# The tokens that matter here, each as [text, line]. Comments and preprocessor lines are left out; a
# string or character literal becomes one token "" so that nothing inside it counts.
sub Tokens {
  my ($text) = @_;
  my @tokens;
  my ($line, $atLineStart) = (1, 1);
  pos($text) = 0;
  while (pos($text) < length($text)) {
    my $start = pos($text);
    if ($text =~ /\G(?:[ \t\r\f\v]+|\/\/[^\n]*|\/\*.*?\*\/)/gcs) {
      # Left out.
    } elsif ($text =~ /\G\n/gc) {
      $atLineStart = 1;
    } elsif ($atLineStart && $text =~ /\G#(?:[^\n]*\\\n)*[^\n]*/gc) {
      # A preprocessor line, left out.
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
# Words after which `{` opens a block.
my %beforeBlock = map { $_ => 1 } qw(else do try const noexcept override final mutable volatile);
# Words that make a statement declare a type or a namespace, whose `{` opens a body.
my %declaresBody = map { $_ => 1 } qw(struct class union enum namespace extern);

# Walks the tokens with a stack of open brackets. A block (a body, or a lambda's) holds statements; the
# parentheses, index brackets and braced values inside a statement belong to it. A lambda's body is a
# block of its own, but the lambda stays part of the statement around it.
sub Check {
  my ($file, @tokens) = @_;
  my $refused = 0;
  my @stack = ({ kind => 'block', statement => NewStatement() });
  my $lambda = '';    # '' or where a lambda stands after its captures: 'captures', 'parameters'
  my $previous = ';';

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
    my $top = $stack[-1];
    my $wasLambda = $lambda;
    $lambda = '';

    if ($token eq 'co_await') {
      $statementOf->()->{awaitLine} //= $line;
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
      push @{ $statementOf->()->{faults} }, ['a lambda that owns its captures', $line]
        if $captures =~ /\S/ && @owned;
      $lambda = 'captures';
      $previous = ']';
      next;
    } elsif ($token eq '(') {
      push @stack, { kind => '(', lambda => $wasLambda };
    } elsif ($token eq '{' && $wasLambda) {
      push @stack, { kind => 'block', lambdaBody => 1, statement => NewStatement() };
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
  return 1 if $previous =~ /^[;{}):]$/ || $beforeBlock{$previous};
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
for my $file (sort @files) {
  open(my $in, '<', $file) or die "cannot read $file: $!\n";
  my $text = do { local $/; <$in> };
  close($in);
  next unless $text =~ /\bco_await\b/;
  $refused += Check($file, Tokens($text));
}
exit($refused ? 1 : 0);
